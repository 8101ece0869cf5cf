/*
 * Sends a server function's arguments as one JSON object in a POST, under a key that the caller
 * supplies.
 */
#include "services/functions.h"

#include "engine/random.h"
#include "services/authentication.h"

namespace orvanta {

std::string argumentObject(const FunctionArguments& arguments) {
    std::string body = "{";
    for (const auto& [name, value] : arguments) {
        json::writeKey(body, name);
        const auto* number = std::get_if<std::int64_t>(&value);
        const auto* text = std::get_if<std::string>(&value);
        // An empty optional argument holds neither number nor text and goes out as null.
        body += number ? toJson(*number) : text ? toJson(*text) : "null";
    }
    return body + "}";
}

std::string Functions::newCallKey() {
    // Drawn in its own statement, since C++ leaves the order of evaluating a call's arguments
    // open.
    const std::uint64_t high = entropy_.next();
    return fmt::format("{:016x}{:016x}", high, entropy_.next());
}

Task<std::string> Functions::tryCall(std::string key, std::string endpoint, FunctionArguments arguments) {
    return session_.request("POST", fmt::format("/v1/functions/{}/{}", functionModule, endpoint),
                            argumentObject(arguments), {{std::string(idempotencyKeyHeader), std::move(key)}});
}

} // namespace orvanta
