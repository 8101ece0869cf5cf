#pragma once

#include "engine/http_client.h"

namespace orvanta {

/// Whether secrets may travel to the address: HTTPS anywhere, plain HTTP on loopback only.
bool isSafeAddress(std::string_view address);

/// Sends a request, unless its address is not safe.
Task<HttpResponse> sendSafely(HttpClient* http, HttpRequest request);

/// Why a response is not a success, in words for the log and the error panel.
std::string describeFailure(const HttpResponse& response);

/// JSON requests to the services' base address, each with a time limit.
class Transport {
public:
    static constexpr Duration timeout = 10s;

    Transport(HttpClient& http, std::string baseAddress)
        : http_(http), baseAddress_(std::move(baseAddress)) {}

    Task<HttpResponse> send(std::string method, const std::string& path, std::string body = {},
                            const std::string& accessToken = {}, HttpHeaders headers = {});

private:
    HttpClient& http_;
    std::string baseAddress_;
};

} // namespace orvanta
