#pragma once

#include "backend/rulebook.h"
#include "missions/records.h"

namespace orvanta {

/// The points that a running event mission will bring to its window.
struct FlagEffort {
    Instant eventStart;
    std::int64_t windowId = 0;
    int points = 0;
};
ORVANTA_RECORD(FlagEffort, eventStart, windowId, points)

/// Refuses the call unless a window is open for the mission's card, and stays open for that many seconds.
FlagEffort enterFlagWindow(Call& call, const MissionsData& mission, int seconds, int points);

/// Credits the caller and the caller's team.
void scoreFlagEffort(Call& call, const FlagEffort& effort);

/// The team event's windows and players.
void addCaptureFlag(Rulebook& rulebook);

} // namespace orvanta
