#pragma once

#include "engine/text.h"

namespace orvanta {

/// "3 / 10" for a label, with the amount picked out in orange.
inline std::string outOf(std::string_view amount, std::string_view limit) {
    return colored("F8913F", amount).append(" / ").append(limit);
}

inline std::string outOf(int amount, int limit) {
    return outOf(std::to_string(amount), std::to_string(limit));
}

} // namespace orvanta
