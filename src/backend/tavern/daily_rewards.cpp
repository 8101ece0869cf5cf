#include "backend/tavern/daily_rewards.h"

#include "tavern/rules.h"

namespace orvanta {

DailyRewardData todaysStreak(Call& call) {
    const auto& book = call.own<StreakBook>();
    const Instant today = startOfDay(call.now());
    // A clock that was set back must not offer a day again.
    if (book.lastClaimedDay >= today) return {book.firstDay, book.lastClaimedDay, true};

    const DailyRewardData continued{book.firstDay, today, false};
    const bool unbroken = today - book.lastClaimedDay == std::chrono::days{1};
    if (unbroken && streakDay(continued) < streakLength) return continued;
    return {today, today, false};
}

void addDailyRewards(Rulebook& rulebook) {
    rulebook.endpoints["GetDailyReward"] = [](Call& call) { return toJson(todaysStreak(call)); };
}

} // namespace orvanta
