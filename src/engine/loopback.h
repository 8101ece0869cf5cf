#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// A host and the port after it, as in a Host header or the middle of an address. An IPv6 host keeps its
/// brackets.
struct Authority {
    std::string_view host;
    std::optional<int> port;
};

/// None unless the text is a host, with or without a port of digits. A user name before the host is refused.
std::optional<Authority> authorityOf(std::string_view text);

/// Where a plain HTTP request goes.
struct HttpTarget {
    /// "HOST:PORT", as the Host header wants it.
    std::string authority;
    /// Without the brackets of an IPv6 address.
    std::string host;
    std::uint16_t port = 0;
    /// The path and the query, "/" when the address has neither.
    std::string path;
};

/// A services address, read once for all who decide on it: whether secrets may travel there, which client
/// carries a request, and where the loopback client connects.
struct ServiceAddress {
    /// HTTPS rather than plain HTTP.
    bool secure = false;
    /// The host names this machine, as `isLoopbackHost` says.
    bool loopback = false;
    /// The port is 80 or 443 when the address names none.
    HttpTarget target;
};

/// None unless the address is "http://HOST" or "https://HOST", with an optional port, path and query, and
/// no user name.
std::optional<ServiceAddress> readAddress(std::string_view address);

/// The target of a plain HTTP address, such as "http://127.0.0.1:8270/v1/status".
std::optional<HttpTarget> targetOf(std::string_view address);

/// Whether the host names this machine: "localhost" in any letter case, an address of 127.0.0.0/8 in four
/// decimal parts, or ::1, with or without brackets.
bool isLoopbackHost(std::string_view host);

/// Whether the address is plain HTTP to this machine, such as "http://127.0.0.1:8270/v1".
bool isLoopbackHttp(std::string_view address);

} // namespace orvanta
