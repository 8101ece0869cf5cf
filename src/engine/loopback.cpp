#include "engine/loopback.h"

#include "engine/numbers.h"
#include "engine/text.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace orvanta {

std::optional<Authority> authorityOf(std::string_view text) {
    const std::size_t hostEnd = text.starts_with('[') ? text.find(']') + 1 : text.find(':');
    if (hostEnd == 0) return std::nullopt;
    Authority authority{.host = text.substr(0, hostEnd)};
    if (authority.host.empty()) return std::nullopt;
    if (hostEnd >= text.size()) return authority;
    const std::string_view port = text.substr(hostEnd);
    const bool digits = port.size() > 1 && port.size() <= 6 && port[0] == ':' &&
                        std::ranges::all_of(port.substr(1), isAsciiDigit);
    if (!digits) return std::nullopt;
    authority.port = parseInt(port.substr(1));
    return authority;
}

bool isLoopbackHost(std::string_view host) {
    if (equalsIgnoringCase(host, "localhost")) return true;
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::string text(host);
    in_addr four{};
    if (::inet_pton(AF_INET, text.c_str(), &four) == 1) return (ntohl(four.s_addr) >> 24) == 127;
    in6_addr six{};
    return ::inet_pton(AF_INET6, text.c_str(), &six) == 1 &&
           std::memcmp(&six, &in6addr_loopback, sizeof six) == 0;
}

bool isLoopbackHttp(std::string_view address) {
    constexpr std::string_view scheme = "http://";
    if (!address.starts_with(scheme)) return false;
    address.remove_prefix(scheme.size());
    const auto authority = authorityOf(address.substr(0, address.find('/')));
    return authority && isLoopbackHost(authority->host);
}

} // namespace orvanta
