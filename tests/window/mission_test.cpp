/*
 * Plays a mission through the window's own controls, from the town to the claimed reward. What the
 * mission screen promised before the launch is kept as text, then compared with the report, with
 * the change in the player's honor and gold, and with the balance that the session holds.
 */
#include "backend/collection/items.h"
#include "engine/numbers.h"
#include "session/player.h"
#include "session/resources.h"
#include "window/window_driver.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(MissionWindow, FromTheTownToAClaimedRewardThatIsWhatTheScreensShowed) {
    TestGame game;
    WindowDriver player{game};
    player.playAsGuest();
    game.arrange([](Call& call) { grantTroops(call, 0, 100); });

    player.tap("Missions");
    EXPECT_FALSE(player.canTap("stage2"));
    player.tap("stage1");

    std::string promisedHonor;
    std::string promisedGold;
    // Even the best chance can fail, and then a new mission stands in the same place.
    for (int attempt = 0; attempt < 5 && !player.canTap("claim0"); ++attempt) {
        player.tap("start0");
        player.tap("heroSlot");
        player.tap("General");
        // Two up and one down leave one troop, hence "1 / 10" below.
        player.tap("troopPlus0");
        player.tap("troopPlus0");
        player.tap("troopMinus0");
        EXPECT_TRUE(player.sees("1 / 10"));
        player.drag("troopSlider0", 1);
        EXPECT_EQ(player.read("chance"), "90 %");
        // Each attempt overwrites the promise, so what remains after the loop belongs to the
        // mission that can be claimed.
        promisedHonor = player.read("rewardHonor");
        promisedGold = player.read("rewardGold");

        player.tap("launch");
        EXPECT_FALSE(player.canTap("start0"));
        player.advance(8min);
    }
    player.pressEscape();
    player.pressEscape();

    // Read after the launches and before the claim, so that the differences below hold the reward
    // alone.
    const int honor = game.get<Player>().GamePlayerData.TotalHonor;
    const std::int64_t gold = game.gold();
    player.tap("Reports");
    player.tap("claim");
    EXPECT_TRUE(player.sees("General"));
    EXPECT_EQ(player.read("rewardHonor"), promisedHonor);
    EXPECT_EQ(player.read("rewardGold"), promisedGold);
    EXPECT_EQ(game.get<Player>().GamePlayerData.TotalHonor - honor, parseInt(promisedHonor));
    // The screen writes gold with decimals while the game counts hundredths: "12.5" becomes 1250.
    // Rounding removes the floating-point error of the product.
    EXPECT_EQ(game.gold() - gold, roundHalfEven(parseDouble(promisedGold).value() * 100));
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, game.gold());

    player.tap("Next stage");
    player.tap("stage1");
    EXPECT_TRUE(player.canTap("start0"));
    EXPECT_EQ(game.errorPanel(), "");
}

} // namespace
} // namespace orvanta
