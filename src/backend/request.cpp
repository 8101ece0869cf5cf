/*
 * Takes an HTTP request apart into its path, headers and named arguments. `argumentsOf` reads the
 * query first and the JSON body second into one map, so a body member replaces a query parameter
 * of the same name. `matchPath` compares a path with a route pattern and gives the variable
 * segment.
 */
#include "backend/request.h"

#include "engine/text.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace orvanta {
namespace {

/// Writing JSON out again is recursive, so a body may not nest without end.
constexpr int deepestNesting = 16;

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // At the last character this is an empty view, not an error, so a '%' at the end falls
        // through and is kept as it stands.
        const std::string digits{text.substr(at + 1, 2)};
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        // Both characters must be hexadecimal digits: "%41" becomes "A", while "%4" and "%zz" stay
        // unchanged. A '+' becomes a space.
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), end, byte, 16).ptr == end) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

void addQuery(CallArguments& arguments, std::string_view query) {
    for (const std::string& pair : split(query, '&')) {
        const std::size_t equals = pair.find('=');
        // A parameter without '=' or with nothing after it counts as absent. "a=1&b=&c" gives only
        // a.
        if (equals == std::string::npos || equals + 1 == pair.size()) continue;
        // Decoding comes after the splitting, so an encoded '&' or '=' inside a value does not
        // split it.
        arguments[percentDecoded(pair.substr(0, equals))] = percentDecoded(pair.substr(equals + 1));
    }
}

void addMembers(CallArguments& arguments, std::string_view body) {
    // Runs while the parser reads, so a body that is too deep is refused before the whole of it is
    // built.
    const auto limitDepth = [](int depth, json::Value::parse_event_t, json::Value&) {
        require(depth <= deepestNesting, "The body is nested too deeply.", Refusal::BadRequest);
        return true;
    };
    // The last argument turns parse exceptions off. Malformed text gives a discarded value, which
    // is not an object and so fails the next check.
    const json::Value object = json::Value::parse(body, limitDepth, false);
    require(object.is_object(), "The body is not a JSON object.", Refusal::BadRequest);
    json::visitEntries(object, [&](const std::string& name, const json::Value& value) {
        // Nested objects and arrays are kept as JSON text for the endpoint to parse. A null adds
        // nothing, so a query parameter of that name keeps its value.
        if (value.is_structured()) {
            arguments[name] = value.dump();
        } else if (!value.is_null()) {
            json::read(value, arguments[name]);
        }
    });
}

} // namespace

std::string_view pathOf(const HttpRequest& request) {
    // Without a '?', `find` gives `npos` and the whole url is returned. The view points into the
    // request and must not outlive it.
    return std::string_view{request.url}.substr(0, request.url.find('?'));
}

std::optional<std::string> presentHeaderOf(const HttpRequest& request, std::string_view name) {
    for (const auto& [header, value] : request.headers) {
        if (equalsIgnoringCase(header, name)) return value;
    }
    return std::nullopt;
}

std::string headerOf(const HttpRequest& request, std::string_view name) {
    return presentHeaderOf(request, name).value_or("");
}

CallArguments argumentsOf(const HttpRequest& request) {
    CallArguments arguments;
    const std::size_t query = request.url.find('?');
    if (query != std::string::npos) addQuery(arguments, std::string_view{request.url}.substr(query + 1));
    if (!request.body.empty()) addMembers(arguments, request.body);
    return arguments;
}

std::optional<std::string> matchPath(std::string_view pattern, std::string_view path) {
    const std::size_t star = pattern.find('*');
    // A match without a star gives an empty text, which is still distinct from no match.
    if (star == std::string_view::npos)
        return path == pattern ? std::optional<std::string>{""} : std::nullopt;
    if (!path.starts_with(pattern.substr(0, star))) return std::nullopt;

    const std::string_view rest = path.substr(star);
    const std::string_view segment = rest.substr(0, rest.find('/'));
    if (rest.substr(segment.size()) != pattern.substr(star + 1)) return std::nullopt;
    return std::string(segment);
}

} // namespace orvanta
