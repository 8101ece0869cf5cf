#pragma once

#include "engine/random.h"

#include <string>

namespace orvanta {

/// Some or all of the numbers and dates at their extremes. The text can still be read, so the nonsense
/// reaches the screens.
std::string withExtremes(std::string_view text, Random& random);

/// A reply gone wrong in any way: cut short, with one value swapped for anything, or with extremes.
std::string garbled(std::string text, Random& random);

} // namespace orvanta
