#include "backend/tavern/daily_rewards.h"
#include "support/test_game.h"
#include "tavern/daily_rewards.h"
#include "tavern/rules.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(LoginStreak, BeginsOnTheFirstDay) {
    TestGame game;
    game.signInAsGuest();

    EXPECT_EQ(toJson(game.get<DailyRewards>().dailyRewardsData),
              R"({"startDate":"2026-01-05T00:00:00Z","nextDate":"2026-01-05T00:00:00Z","claimed":false})");
}

TEST(LoginStreak, GoesOnOnlyFromYesterdaysClaimAndForSevenDays) {
    const struct {
        const char* what;
        int beganDaysAgo, claimedDaysAgo, day;
        bool claimed;
    } cases[]{
        {"claimed today", 3, 0, 3, true},
        {"claimed yesterday", 3, 1, 3, false},
        {"a day was missed", 3, 2, 0, false},
        {"the last day is due", 6, 1, 6, false},
        {"the last day was claimed today", 6, 0, 6, true},
        {"the streak was completed", 7, 1, 0, false},
        {"the clock was set back", 3, -1, 4, true},
    };
    TestGame game;
    game.signInAsGuest();
    auto& daily = game.get<DailyRewards>();
    const Instant today = startOfDay(game.clock.now());

    for (const auto& test : cases) {
        game.inspect([&](Call& call) {
            call.own<StreakBook>() = {today - test.beganDaysAgo * 24h, today - test.claimedDaysAgo * 24h};
        });
        game.await(daily.CheckDailyRewards());
        EXPECT_EQ(streakDay(*daily.dailyRewardsData), test.day) << test.what;
        EXPECT_EQ(daily.dailyRewardsData->claimed, test.claimed) << test.what;
    }
}

} // namespace
} // namespace orvanta
