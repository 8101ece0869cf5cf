#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// The server functions, and the records that they carry, as the protocol's document describes them.
std::string functionReference();

/// The figures and rules that the game applies itself, with the constants that they come from.
std::string figureReference();

/// The document with the parts between its markers written afresh; nothing if it lacks them.
std::optional<std::string> withFunctionReference(std::string_view document);

} // namespace orvanta
