#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// The server functions, and the records that they carry, as the protocol's document describes them.
std::string functionReference();

/// The figures and rules that the game applies itself, with the constants that they come from.
std::string figureReference();

/// The bounds that the document's prose gives, by the constant that each comes from, as they are written.
/// The prose marks each: `<!--figure passwordPlaces-->8<!--/-->`.
std::map<std::string, std::string, std::less<>> proseFigures();

/// The document with the parts between its markers written afresh, and each figure of its prose; nothing if
/// it lacks the markers, or names a figure that is not known.
std::optional<std::string> withFunctionReference(std::string_view document);

} // namespace orvanta
