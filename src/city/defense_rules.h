#pragma once

#include "engine/time.h"

namespace orvanta {

inline constexpr Duration defenseWeek = std::chrono::weeks(1);

/// The wall is attacked on Wednesday at 00:00 UTC. This is the last attack at or before the moment.
constexpr Instant startOfDefenseWeek(Instant moment) {
    const auto today = std::chrono::floor<std::chrono::days>(moment);
    return today - (std::chrono::weekday(today) - std::chrono::Wednesday);
}

} // namespace orvanta
