#pragma once

#include "backend/rulebook.h"
#include "tavern/records.h"

namespace orvanta {

/// Both moments are UTC midnights.
struct StreakBook {
    static constexpr std::string_view documentName = "login-streak";

    Instant firstDay;
    Instant lastClaimedDay;
};
ORVANTA_RECORD(StreakBook, firstDay, lastClaimedDay)

/// The caller's streak as it stands today. It starts afresh after a missed day, and after its last day.
DailyRewardData todaysStreak(Call& call);

void addDailyRewards(Rulebook& rulebook);

} // namespace orvanta
