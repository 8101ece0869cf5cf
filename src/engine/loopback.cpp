/*
 * Splits host and port texts and service addresses into parts and decides whether a host is this
 * machine. Boost.URL does the parsing, and stricter checks follow: no user name, no empty host, a
 * port of one to five digits. The address reader is the common path: the plain HTTP questions only
 * filter its result, and it takes its loopback flag from the host check. A refused text gives none
 * or false.
 */
#include "engine/loopback.h"

#include "engine/numbers.h"
#include "engine/text.h"

#include <boost/asio/ip/address.hpp>
#include <boost/url/parse.hpp>

#include <algorithm>

namespace orvanta {
namespace {

namespace urls = boost::urls;

/// Five digits at most, so that a port that no socket has is refused before it is read.
constexpr std::size_t longestPort = 5;

bool isPortText(std::string_view port) {
    return !port.empty() && port.size() <= longestPort && std::ranges::all_of(port, isAsciiDigit);
}

/// The host as a text may spell it, in the view of the text that was parsed.
std::string_view hostIn(std::string_view text, const urls::authority_view& authority) {
    const std::string_view host = authority.encoded_host_and_port();
    // Both views must point into the same characters for this subtraction to hold. In
    // "localhost:8270" the offset is 0 and the length 9; the result lives only as long as the
    // caller's text.
    return text.substr(static_cast<std::size_t>(host.data() - text.data()), authority.encoded_host().size());
}

} // namespace

std::optional<Authority> authorityOf(std::string_view text) {
    const auto parsed = urls::parse_authority(text);
    if (!parsed || parsed->has_userinfo() || parsed->encoded_host().empty()) return std::nullopt;
    Authority authority{.host = hostIn(text, *parsed)};
    if (!parsed->has_port()) return authority;
    // A colon with nothing after it counts as a port and is refused here.
    if (!isPortText(parsed->port())) return std::nullopt;
    authority.port = parseInt(parsed->port());
    return authority;
}

std::optional<ServiceAddress> readAddress(std::string_view address) {
    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    const auto parsed = urls::parse_uri(address);
    if (!parsed || parsed->has_userinfo() || parsed->encoded_host().empty()) return std::nullopt;
    const urls::scheme scheme = parsed->scheme_id();
    if (scheme != urls::scheme::http && scheme != urls::scheme::https) return std::nullopt;
    if (parsed->has_port() && !isPortText(parsed->port())) return std::nullopt;
    // The parser lets a path run on from the port without its slash.
    const std::string_view path = parsed->encoded_path();
    if (!path.empty() && !path.starts_with('/')) return std::nullopt;
    const bool secure = scheme == urls::scheme::https;
    const auto port =
        parsed->has_port() ? parseInt(parsed->port()) : std::optional(secure ? httpsPort : httpPort);
    // Five digits reach up to 99999, and the cast below would turn 65536 into 0.
    if (!port || *port > 0xFFFF) return std::nullopt;

    ServiceAddress read{.secure = secure, .loopback = isLoopbackHost(parsed->encoded_host())};
    read.target = {.authority = std::string(parsed->encoded_host_and_port()),
                   .host = std::string(parsed->encoded_host_address()),
                   .port = static_cast<std::uint16_t>(*port),
                   .path = std::string(parsed->encoded_target())};
    // With a query but no path, "?a=1" becomes "/?a=1", as a request line needs the slash.
    if (path.empty()) read.target.path.insert(0, "/");
    return read;
}

std::optional<HttpTarget> targetOf(std::string_view address) {
    const auto read = readAddress(address);
    if (!read || read->secure) return std::nullopt;
    return read->target;
}

bool isLoopbackHost(std::string_view host) {
    if (equalsIgnoringCase(host, "localhost")) return true;
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    boost::system::error_code problem;
    // Names are not looked up: a host other than localhost that is not a numeric address fails to
    // parse and gives false.
    const auto address = boost::asio::ip::make_address(std::string(host), problem);
    return !problem && address.is_loopback();
}

bool isLoopbackHttp(std::string_view address) {
    const auto read = readAddress(address);
    return read && !read->secure && read->loopback;
}

} // namespace orvanta
