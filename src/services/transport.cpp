/*
 * Builds JSON requests and lets them out only to HTTPS or loopback addresses. Transport::send()
 * fills in the headers and leaves the address check to sendSafely(); describeFailure() puts a
 * failed response into words.
 */
#include "services/transport.h"

#include "engine/loopback.h"
#include "services/protocol.h"

#include <fmt/core.h>

namespace orvanta {

bool isSafeAddress(std::string_view address) {
    return address.starts_with("https://") || isLoopbackHttp(address);
}

Task<HttpResponse> sendSafely(HttpClient* http, HttpRequest request) {
    // A refusal is a response with its error set, not an exception, and nothing is sent.
    if (!isSafeAddress(request.url))
        co_return HttpResponse{.error = "Plain HTTP is accepted on loopback only."};
    co_return co_await http->send(std::move(request));
}

std::string describeFailure(const HttpResponse& response) {
    // Status 0 means that no answer came, so there is no body to read.
    if (response.status == 0) return "The server could not be reached: " + response.error;
    try {
        const auto error = fromJson<ErrorMessage>(response.body);
        if (!error.message.empty()) return error.message;
    } catch (const ReadError&) { // NOLINT(bugprone-empty-catch): a proxy's error page is no JSON
    }
    // Reached when the body has no usable message: an HTML page with status 502 gives "The server
    // answered with status 502."
    return fmt::format("The server answered with status {}.", response.status);
}

Task<HttpResponse> Transport::send(std::string method, const std::string& path, std::string body,
                                   const std::string& accessToken, HttpHeaders headers) {
    HttpRequest request{std::move(method), baseAddress_ + path, std::move(headers), std::move(body), timeout};
    if (!request.body.empty()) request.headers["Content-Type"] = "application/json";
    if (!accessToken.empty()) request.headers["Authorization"] = "Bearer " + accessToken;
    return sendSafely(&http_, std::move(request));
}

} // namespace orvanta
