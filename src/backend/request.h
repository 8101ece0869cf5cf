#pragma once

#include "backend/call.h"
#include "engine/http_client.h"

namespace orvanta {

/// The url up to its query.
std::string_view pathOf(const HttpRequest& request);

/// Header names match in any letter case. One that is absent gives the empty text.
std::string headerOf(const HttpRequest& request, std::string_view name);
/// As `headerOf`, but tells a header that is absent from one whose value is empty.
std::optional<std::string> presentHeaderOf(const HttpRequest& request, std::string_view name);

/// The query parameters and the members of the body. Refuses a body that is not a JSON object.
CallArguments argumentsOf(const HttpRequest& request);

/// Matches a path against a pattern with at most one '*', which stands for one segment. Gives that segment.
std::optional<std::string> matchPath(std::string_view pattern, std::string_view path);

} // namespace orvanta
