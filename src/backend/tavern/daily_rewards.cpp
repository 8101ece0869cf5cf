/*
 * Works out where a player stands in a run of daily claims and hands out the reward for that day.
 * Showing the streak and claiming it both go through todaysStreak, so they agree on the day; only
 * a claim writes the record.
 */
#include "backend/tavern/daily_rewards.h"

#include "backend/tavern/rewards.h"
#include "backend/tavern/wheels.h"
#include "tavern/reward_rules.h"
#include "tavern/rules.h"
#include "tavern/tavern_functions.h"

namespace orvanta {
namespace {

DailyRewardResult claimDailyReward(Call& call) {
    const DailyRewardData streak = todaysStreak(call);
    require(!streak.claimed, "Today's reward has been claimed.");
    // For an unclaimed day nextDate is today, so this marks today as claimed and makes a second
    // claim fail the check above.
    call.own<StreakBook>() = {streak.startDate, streak.nextDate};

    const RewardsRoulette& reward = streakRewards.at(streakDay(streak));
    // A day listed as NOTHING gives a free spin instead; grantReward would refuse that kind.
    if (reward.typeReward == RewardKind::NOTHING) {
        const FreeSpin spin = grantFreeSpin(call);
        return {.rouletteData = spin.rouletteData, .rouletteReward = spin.rouletteReward};
    }
    grantReward(call, reward, "daily reward");
    return {.typeOfReward = reward.typeReward,
            .typeOfTroopRes = reward.resPowerType,
            .quantity = reward.quantity};
}

} // namespace

DailyRewardData todaysStreak(Call& call) {
    const auto& book = call.own<StreakBook>();
    const Instant today = startOfDay(call.now());
    // A clock that was set back must not offer a day again.
    if (book.lastClaimedDay >= today) return {book.firstDay, book.lastClaimedDay, true};

    const DailyRewardData continued{book.firstDay, today, false};
    // With a first day of 1 May and a last claim on 3 May, 4 May carries on from 1 May, while 5
    // May starts a new streak.
    const bool unbroken = today - book.lastClaimedDay == std::chrono::days{1};
    if (unbroken && streakDay(continued) < streakLength) return continued;
    return {today, today, false};
}

void addDailyRewards(Rulebook& rulebook) {
    rulebook.add<remote::GetDailyReward>(todaysStreak);
    rulebook.add<remote::ClaimDailyReward>(claimDailyReward);
}

} // namespace orvanta
