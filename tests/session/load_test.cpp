/*
 * Checks the back-end calls that a guest's sign-in makes, using one table that pairs each route
 * with the progress at which it is sent. The first test records the calls on their way through the
 * fake network and compares them with the table, so the order of the rows matters. The second
 * makes one route fail per fresh game and looks at where the bar stops. The last shows that
 * leaderboard trouble does not hold up the load.
 */
#include "session/screens/error_handler.h"
#include "session/screens/main_menu_handler.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

struct Row {
    // The percentage shown when the call goes out, and also where the bar stays if the call fails
    // and is not survived.
    int progress;
    std::string route;
    /// Whether the load goes on when this call keeps failing.
    bool survives = false;
};

/// A guest's load, without the snapshot, inventory and balance reads that bracket some of the calls.
const std::vector<Row> rows{
    {21, "/v1/economy/configuration"},
    {25, "CheckTimeWithdraw"},
    {37, "UpdateInventoryData"},
    {41, "GetEndOfSeasonCode"},
    {42, "GetBattlePassConfig", true},
    {44, "UpdateInventoryBonus", true},
    {46, "UpdateEvents", true},
    {48, "UpdateStakedGold", true},
    {50, "UpdateMissions"},
    {52, "GetMissionsHistory", true},
    {54, "CheckDailyQuest", true},
    {56, "GetDailyQuestHistory", true},
    {62, "GetTotalHonor"},
    {63, "SaveLastID"},
    {65, "GetConfigClient"},
    {69, "GetBattlePassStatus", true},
    {73, "GetDigitalInventory", true},
    {74, "GetTotalPlayers", true},
    {75, "GetTotalMissions", true},
    {77, "CheckRewardedVideo"},
    {81, "GetDailyReward", true},
    {83, "GetToken"},
    {85, "GetReferalCode"},
    {89, "GetTicketsCurrentWeek", true},
    {91, "GetTicketsLastWeek", true},
    {92, "GetWinners", true},
    {93, "GetGoldLastWeek", true},
    {95, "GetWeek"},
    {96, "CheckCardSelection", true},
    {97, "CheckCardTemp", true},
    {98, "GetCurrentAttack", true},
    {99, "VerifyPendingDeposits"},
    {99, "VerifyPendingBlend"},
};

TEST(Load, MakesItsCallsInOrderAtTheirProgressAndEndsInLandscape) {
    TestGame game;
    std::vector<std::pair<int, std::string>> expected;
    std::vector<std::pair<int, std::string>> seen;
    for (const Row& row : rows) {
        expected.emplace_back(row.progress, row.route);
        // Notes the progress at the moment the call arrives, then forwards it so that the load can
        // go on.
        game.network.respond(row.route, [&, route = row.route](const HttpRequest& request) {
            seen.emplace_back(game.get<MainMenuHandler>().currentLoadValue, route);
            return game.network.forward(request);
        });
    }
    EXPECT_TRUE(game.display.portrait());
    game.signInAsGuest();

    // Drops calls to the same routes that come after the load. If too few were made, the empty
    // entries added here fail the comparison.
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(game.errorPanel(), "");
    EXPECT_EQ(game.network.count("UpdateWaxAccount"), 0);
    EXPECT_FALSE(game.display.portrait());
    EXPECT_TRUE(game.display.neverSleep);
    EXPECT_EQ(game.display.targetFrameRate, 30);
}

// A failing UpdateMissions leaves the bar at 50 % in portrait, while a failing UpdateEvents still
// ends at 100 % in landscape.
TEST(Load, AFailingCallStopsTheBarAtItsStepOrIsSurvived) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.route);
        TestGame game;
        game.network.refuse(row.route, 500);
        game.tap("LoginManagement", "PlayAsDevice");
        // A fixed wait, since a load that stops has no end to wait for.
        game.advance(20s);
        EXPECT_EQ(game.get<MainMenuHandler>().loadingText.text(),
                  fmt::format("{} %", row.survives ? 100 : row.progress));
        EXPECT_EQ(game.display.portrait(), !row.survives);
        // Whether the call layer or the load reports it, the panel names the back end's answer and its code,
        // unless a step then finds that the reply it needed is missing.
        const std::string panel = game.errorPanel();
        EXPECT_THAT(panel, testing::AnyOf(testing::StartsWith("API Response"),
                                          testing::StartsWith("Exception: Expected")));
        if (panel.starts_with("API Response"))
            EXPECT_EQ(game.get<ErrorHandler>().errorCodeLabel.text(), "Error Code: 500");
    }
}

// The scores fail at once and the player's own entry takes five seconds, yet the sign-in completes
// and the failure only shows in the error panel.
TEST(Load, TheLeaderboardIsNotWaitedFor) {
    TestGame game;
    game.network.disconnect("/v1/leaderboards/GlobalRank_1/scores");
    game.network.delay("/v1/leaderboards/GlobalRank_1/own", 5s);
    game.signInAsGuest();
    EXPECT_THAT(game.errorPanel(), testing::StartsWith("Exception"));
}

} // namespace
} // namespace orvanta
