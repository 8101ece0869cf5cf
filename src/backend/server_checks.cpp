/*
 * Decides whether a request may go on to the back end, and turns one that may into the engine's
 * HttpRequest. The checks of a header run in a fixed order and the first that fails gives the
 * refusal; no refusal means that the body may be read. Failures of the parser itself are turned
 * into refusals by the other overload.
 */
#include "backend/server_checks.h"

#include "backend/server_limits.h"
#include "engine/loopback.h"
#include "engine/text.h"
#include "services/protocol.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/url/parse.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace orvanta::server_checks {
namespace {

/// Fields that a request may have once at most, since two could be read differently by two readers: one
/// might charge the player of the first token or key, another the second.
constexpr std::array<std::string_view, 7> singleFields{
    "Host",      "Origin", "Content-Length", "Authorization", "Transfer-Encoding", idempotencyKeyHeader,
    apiKeyHeader};

/// The one coding of a body that the back end reads.
std::optional<HttpRefusal> refusalOfCoding(std::string_view codings) {
    const http::opt_token_list list{codings};
    // An empty list is valid by its grammar, so it is caught by having no first element.
    if (!http::validate_list(list) || list.begin() == list.end()) {
        return HttpRefusal{http::status::bad_request, "The coding of the body cannot be read."};
    }
    bool chunkedOnce = false;
    for (const auto coding : list) {
        if (!boost::beast::iequals(coding, "chunked")) {
            return HttpRefusal{http::status::not_implemented,
                               "A body may be sent as it is, or chunked alone."};
        }
        // The exchange gives the old value, so the first "chunked" passes and the second is
        // refused. "gzip, chunked" never gets here: its first coding has already been answered
        // with 501.
        if (std::exchange(chunkedOnce, true)) {
            return HttpRefusal{http::status::bad_request, "The body is said to be chunked twice."};
        }
    }
    return std::nullopt;
}

} // namespace

bool OwnAddress::isHost(std::string_view host) const {
    const auto authority = authorityOf(host);
    return authority && authority->port == port && isLoopbackHost(authority->host);
}

bool OwnAddress::isOrigin(std::string_view origin) const {
    const auto url = boost::urls::parse_absolute_uri(origin);
    return url && url->scheme_id() == boost::urls::scheme::http && !url->has_userinfo() &&
           url->encoded_path().empty() && !url->has_query() && isHost(url->encoded_host_and_port());
}

std::optional<HttpRefusal> refusalOf(const http::request<http::string_body>& header, const OwnAddress& own) {
    const bool repeated =
        std::ranges::any_of(singleFields, [&](std::string_view field) { return header.count(field) > 1; });
    // A length together with a transfer coding gives the body two ends, and two readers could each
    // choose another.
    if (repeated ||
        (header.count(http::field::content_length) > 0 && header.count(http::field::transfer_encoding) > 0)) {
        return HttpRefusal{http::status::bad_request, "The request has a header twice, or two lengths."};
    }
    const auto length = header.find(http::field::content_length);
    // One field can still hold a list, such as "5, 5"; the comma or a sign is refused here.
    if (length != header.end() && !std::ranges::all_of(length->value(), isAsciiDigit)) {
        return HttpRefusal{http::status::bad_request, "The length of the body is not one number."};
    }
    const auto coding = header.find(http::field::transfer_encoding);
    if (coding != header.end()) {
        if (auto refusal = refusalOfCoding(coding->value())) return refusal;
    }
    // The parser drops the spaces around a value, so a blank key arrives as none at all.
    const auto key = header.find(idempotencyKeyHeader);
    if (key != header.end() && trim(key->value()).empty()) {
        return HttpRefusal{http::status::bad_request, fmt::format("The {} is blank.", idempotencyKeyHeader)};
    }
    if (!own.isHost(header[http::field::host])) {
        return HttpRefusal{http::status::forbidden, "This back end answers only at its own address."};
    }
    const auto origin = header.find(http::field::origin);
    // A request without an Origin passes, since programs other than browsers seldom send one; the
    // Host is checked either way.
    if (origin != header.end() && !own.isOrigin(origin->value())) {
        return HttpRefusal{http::status::forbidden, "Only the back end's own pages may call it."};
    }
    return std::nullopt;
}

HttpRefusal refusalOf(boost::beast::error_code failure) {
    // Only a body over the limit gets 413. A header over its limit shares status 400 with whatever
    // else the parser reports, and differs in its message alone.
    if (failure == http::error::body_limit) {
        return {http::status::payload_too_large,
                fmt::format("A body may have at most {} bytes.", server_limits::largestBody)};
    }
    if (failure == http::error::header_limit) return {http::status::bad_request, "The header is too large."};
    return {http::status::bad_request, "The request cannot be read."};
}

HttpRequest requestOf(const http::request<http::string_body>& message) {
    HttpRequest request{.method = std::string(message.method_string()),
                        .url = std::string(message.target()),
                        .body = message.body()};
    // Should a field outside singleFields come twice under one name, the later value replaces the
    // earlier.
    for (const auto& field : message) request.headers[std::string(field.name_string())] = field.value();
    return request;
}

} // namespace orvanta::server_checks
