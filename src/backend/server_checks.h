#pragma once

#include "engine/http_client.h"

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <optional>
#include <string>
#include <string_view>

/// What the back end's server checks of a request before the back end sees it.
namespace orvanta::server_checks {

namespace http = boost::beast::http;

struct HttpRefusal {
    http::status status;
    std::string message;
};

/// The hosts and origins by which the back end's own game and pages reach it: this machine, at its port. Any
/// other could be a page that a browser was tricked into sending here.
struct OwnAddress {
    int port = 0;

    bool isHost(std::string_view host) const;
    /// Such as "http://127.0.0.1:8270", with no path.
    bool isOrigin(std::string_view origin) const;
};

/// Of a request whose header is in.
std::optional<HttpRefusal> refusalOf(const http::request<http::string_body>& request, const OwnAddress& own);

/// Of a request that could not be read.
HttpRefusal refusalOf(boost::beast::error_code failure);

HttpRequest requestOf(const http::request<http::string_body>& message);

} // namespace orvanta::server_checks
