#include "services/transport.h"

#include "services/protocol.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace orvanta {

bool isSafeAddress(std::string_view address) {
    constexpr std::array<std::string_view, 3> loopback{"http://127.0.0.1", "http://localhost",
                                                       "http://[::1]"};
    return address.starts_with("https://") || std::ranges::any_of(loopback, [&](std::string_view origin) {
               if (!address.starts_with(origin)) return false;
               const auto rest = address.substr(origin.size());
               const auto port = rest.substr(0, rest.find('/'));
               return port.empty() ||
                      (port[0] == ':' && port.find_first_not_of("0123456789", 1) == port.npos);
           });
}

Task<HttpResponse> sendSafely(HttpClient* http, HttpRequest request) {
    if (!isSafeAddress(request.url))
        co_return HttpResponse{.error = "Plain HTTP is accepted on loopback only."};
    co_return co_await http->send(std::move(request));
}

std::string describeFailure(const HttpResponse& response) {
    if (response.status == 0) return "The server could not be reached: " + response.error;
    try {
        const auto error = fromJson<ErrorMessage>(response.body);
        if (!error.message.empty()) return error.message;
    } catch (const ReadError&) { // NOLINT(bugprone-empty-catch): a proxy's error page is no JSON
    }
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
