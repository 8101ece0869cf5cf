/*
 * Drives the daily login reward from the stored streak to the payout on a simulated clock. The
 * LoginStreak tests check the data that the game reads, mostly after writing a streak straight
 * into the back end. The DailyClaim tests press the menu's claim button and read the week back as
 * a string of marks, moving to later days by skips and restarts. Days are counted from 0 and
 * change at midnight, so when a claim is made relative to midnight decides whether the streak goes
 * on.
 */
#include "backend/tavern/daily_rewards.h"
#include "collection/d_inventory.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"
#include "support/test_game.h"
#include "tavern/daily_rewards.h"
#include "tavern/rules.h"
#include "tavern/screens/daily_reward_menu.h"
#include "tavern/screens/daily_rewards_result.h"
#include "tavern/screens/roulette.h"
#include "tavern/screens/roulette_rewards.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(LoginStreak, BeginsOnTheFirstDay) {
    TestGame game;
    game.signInAsGuest();

    EXPECT_EQ(toJson(game.get<DailyRewards>().dailyRewardsData),
              R"({"startDate":"2026-01-05T00:00:00Z","nextDate":"2026-01-05T00:00:00Z","claimed":false})");
}

// The day is the distance from the start while the last claim was today or yesterday: begun 3 days
// ago and claimed yesterday gives day 3, still to be claimed. Begun 7 days ago would give day 7,
// past the last index of 6, so the count returns to 0. With the clock set back, the last claim
// lies a day ahead, and its own day shows as claimed: 3 + 1 = 4.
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
            // The first moment is the streak's start and the second its last claim. The game does
            // not know of them until the check below reads its data anew.
            call.own<StreakBook>() = {today - test.beganDaysAgo * 24h, today - test.claimedDaysAgo * 24h};
        });
        game.await(daily.CheckDailyRewards());
        EXPECT_EQ(streakDay(*daily.dailyRewardsData), test.day) << test.what;
        EXPECT_EQ(daily.dailyRewardsData->claimed, test.claimed) << test.what;
    }
}

class DailyClaim : public testing::Test {
protected:
    DailyClaim() { openMenu(); }

    void openMenu() {
        game.signInAsGuest();
        game.tap("MenuActive", "DailyRewards");
    }

    void comeBackAfter(Duration away) {
        game.restart(away);
        openMenu();
    }

    void skipToBeforeMidnight(Duration early) {
        // At 23:58:59 a margin of 500ms skips 60.5 seconds. The margin must be shorter than what
        // is left of the day, or the skip would be negative.
        game.skip(startOfDay(game.clock.now()) + 24h - early - game.clock.now());
    }

    DailyReward_Menu& menu() { return game.get<DailyReward_Menu>(); }
    DailyRewards_Result& result() { return game.get<DailyRewards_Result>(); }

    /// A day is 'x' when it is checked, '!' when it is in focus, and otherwise '.'.
    std::string week() {
        std::string marks;
        for (int day = 0; day < streakLength; ++day) {
            marks += menu().todayFocus[day].active() ? '!' : menu().checkDaily[day].active() ? 'x' : '.';
        }
        return marks;
    }

    TestGame game;
};

TEST_F(DailyClaim, SevenDaysGiveWhatTheirCellsShowAndEndInAFreeSpin) {
    // Stops before the last day, which has no following cell to read in `dayTexts` and gives a
    // spin instead of a fixed reward.
    for (int day = 0; day < streakLength - 1; ++day) {
        const std::string later(streakLength - day - 1, '.');
        EXPECT_EQ(week(), std::string(day, 'x') + '!' + later);
        EXPECT_EQ(menu().dayTexts[day].text(), "Today");
        EXPECT_EQ(menu().dayTexts[day + 1].text(), fmt::format("Day {}", day + 2));

        game.tap(menu().claimButton);
        EXPECT_EQ(week(), std::string(day + 1, 'x') + later);
        EXPECT_FALSE(menu().claimButton.active());
        EXPECT_TRUE(result().active());
        EXPECT_EQ(result().imageRewards.picture(), menu().rewards[day].picture.picture());
        EXPECT_EQ(result().textRewards.text(), std::to_string(streakRewards[day].quantity));
        comeBackAfter(24h);
    }
    EXPECT_EQ(game.get<DInventory>().TotalDExp.size(), 1);
    EXPECT_EQ(game.get<DInventory>().TotalDToken.size(), 1);

    // The seventh claim opens the wheel in place of the result panel, and the ten seconds let the
    // spin end.
    game.tap(menu().claimButton);
    EXPECT_TRUE(game.get<FreeRoulette>().active());
    EXPECT_FALSE(result().active());
    game.advance(10s);
    EXPECT_FALSE(game.get<FreeRoulette>().active());
    EXPECT_TRUE(game.get<Roulette_Rewards>().active());
    EXPECT_EQ(week(), "xxxxxxx");

    comeBackAfter(24h);
    EXPECT_EQ(week(), "!......");
}

TEST_F(DailyClaim, ADayIsPaidOnceAndAMissedDayStartsTheWeekAnew) {
    const float wood = game.get<Resources>().amount(Resource::WOOD);
    game.tap(menu().claimButton);
    // Sent past the menu, so that it is the back end that refuses the second claim. The wood then
    // rises by 200 once, not by 400.
    EXPECT_EQ(game.refusalOf("ClaimDailyReward"), Refusal::Conflict);
    game.await(game.get<Resources>().updateResources());
    EXPECT_EQ(game.get<Resources>().amount(Resource::WOOD) - wood, 200);

    comeBackAfter(48h);
    EXPECT_EQ(week(), "!......");
}

TEST_F(DailyClaim, EveryMidnightOfARunBringsTheNextDayOnceItHasCome) {
    game.tap(menu().claimButton);
    skipToBeforeMidnight(61s);
    EXPECT_EQ(menu().nextDay.text(), "Next day in: 00:01:01");

    for (const std::string nextWeek : {"x!.....", "xx!...."}) {
        // Cleared in each round, so that the count below covers a single midnight.
        game.network.sent.clear();
        skipToBeforeMidnight(500ms);
        // Less than a whole second is left, and the countdown is already blank.
        EXPECT_EQ(game.get<DailyRewards>().mainPanelTime.text(), "");
        game.skip(500ms);
        EXPECT_EQ(week(), nextWeek);
        game.advance(2s);
        EXPECT_EQ(game.network.count("GetDailyReward"), 1) << nextWeek;
        game.tap(menu().claimButton);
    }
}

TEST_F(DailyClaim, ALostSessionOrAFailedCallShowsNoReward) {
    // With this answer the game takes its session as lost and stops before the claim is sent.
    game.network.reply("VerifyID", "1");
    game.tap(menu().claimButton);
    EXPECT_TRUE(game.get<SessionPopUp>().active());
    EXPECT_EQ(game.network.count("ClaimDailyReward"), 0);

    game.network.restore("VerifyID");
    game.network.disconnect("ClaimDailyReward");
    game.tap(menu().claimButton);
    // The button stays locked while the failing call is under way, and comes back with the error
    // so that the player can try again.
    EXPECT_FALSE(menu().claimButton.enabled());
    game.advance(20s);
    EXPECT_NE(game.errorPanel(), "");
    EXPECT_FALSE(result().active() || game.get<FreeRoulette>().active());
    EXPECT_TRUE(menu().claimButton.enabled());
}

} // namespace
} // namespace orvanta
