#pragma once

#include "engine/task.h"
#include "engine/time.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// None means that the request may take as long as it likes.
    std::optional<Duration> timeout;
};

struct HttpResponse {
    /// 0 when no answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    /// Set by whoever serves the response.
    std::string contentType;
    /// Other headers that the server sends, such as Retry-After.
    HttpHeaders headers;

    bool ok() const { return status >= 200 && status < 300; }
};

/// A header of the response, whatever the case of its name.
std::optional<std::string> headerOf(const HttpResponse& response, std::string_view name);

class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// Never fails: trouble is reported in the response. Redirects are not followed.
    virtual Task<HttpResponse> send(HttpRequest request) = 0;
};

} // namespace orvanta
