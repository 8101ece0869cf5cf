/*
 * Finds a response header by walking the map in key order, because the map's own lookup would tell
 * letter cases apart.
 */
#include "engine/http_client.h"

#include "engine/text.h"

#include <algorithm>

namespace orvanta {

std::optional<std::string> headerOf(const HttpResponse& response, std::string_view name) {
    const auto found = std::ranges::find_if(
        response.headers, [&](const auto& header) { return equalsIgnoringCase(header.first, name); });
    if (found == response.headers.end()) return std::nullopt;
    return found->second;
}

} // namespace orvanta
