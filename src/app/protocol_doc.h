#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// The server functions, and the records that they carry, as the protocol's document describes them.
std::string functionReference();

/// The document with the part between its two markers written afresh; nothing if it lacks them.
std::optional<std::string> withFunctionReference(std::string_view document);

} // namespace orvanta
