/*
 * Plays a new guest's opening minutes through the screens: upgrade a building, train troops,
 * launch a mission, all against a simulated clock. The steps build on one another, since the
 * mission needs the troops that the training order delivers. Each helper spends game time as a
 * person would, so the final check on elapsed time measures the pace of the opening and not the
 * speed of the test.
 */
#include "city/buildings.h"
#include "city/screens/building_training.h"
#include "city/screens/building_upgrade.h"
#include "city/training.h"
#include "collection/screens/inventory_select.h"
#include "missions/missions.h"
#include "missions/screens/mission_launch.h"
#include "missions/screens/stage.h"
#include "session/menu_management.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

/// A guest with only what a new town has, who needs some time to take in each screen.
class Newcomer : public testing::Test {
protected:
    // The three helpers pause five times in all, 50 seconds of the three minutes, which leaves at
    // most 130 for training and everything else.
    static constexpr Duration lookingAround = 10s;
    // Serves both as the index into the troop list and as the argument of the mission's addTroop.
    static constexpr int militia = 0;

    // Runs before each test body, so the helpers can count on a signed-in player.
    Newcomer() { game.signInAsGuest(); }

    void upgrade(int kind) {
        game.tap(game.get<menuManagement>().BuildingsImage[kind]);
        game.advance(lookingAround);
        game.tap(game.get<BuildingUpgrade>().upgradeButton);
    }

    // Only places the order. The troops arrive later, so the caller has to wait for them before
    // sending them out.
    void orderMilitia(int count) {
        game.tap("MenuActive", "BuildingTraining");
        game.advance(lookingAround);
        game.tap("BuildingTraining", "selectedSlot", 1);
        game.tap(game.get<BuildingTraining>().troops[militia]);
        game.tap("BuildingTraining", "selectedSlot", 1);
        for (int troop = 0; troop < count; ++troop) game.tap("BuildingTraining", "addTroop");
        game.advance(lookingAround);
        game.tap("MenuActive", "Close");
    }

    void launchFirstMission(int troops) {
        game.tap("MenuActive", "Stage");
        game.tap(game.get<StageMap>().stage.at(0).boxes[0].panelComplete);
        game.advance(lookingAround);
        game.tap("MissionSelect", "SelectMissionButton", 0);
        game.tap(game.get<MissionLaunch>().heroSlot);
        // The hero is handed straight to the selection screen's callback instead of being tapped
        // in its list.
        game.get<InventorySelect>().heroeSelected("General", "0", "Common", "1");
        game.advance(lookingAround);
        for (int troop = 0; troop < troops; ++troop) game.tap("MissionLaunch", "addTroop", militia);
        game.tap("MissionLaunch", "startButton");
    }

    TestGame game;
};

TEST_F(Newcomer, UpgradesTrainsAndLaunchesAMissionWithinThreeMinutes) {
    constexpr int army = 10;
    // Taken after the sign-in, so the time limit covers play alone.
    const Instant arrival = game.clock.now();
    upgrade(BuildingKind::CITY);
    orderMilitia(army);
    // The launch takes the whole army, so it must wait until all ten have reached the city.
    game.advanceUntil([&] { return game.get<Training>().GameTrainingData.TroopsInCity == army; });
    launchFirstMission(army);

    EXPECT_EQ(game.get<Buildings>().level(BuildingKind::CITY), 2);
    const MissionsData& mission = game.get<Missions>().missionDATA.at(0);
    EXPECT_EQ(mission.MissionStatus, Missions::RUNNING);
    EXPECT_EQ(mission.SuccessLaunchedMission, 90);
    EXPECT_LE(game.clock.now() - arrival, 3min);
    // Joining both texts lets one comparison show that neither error display has anything in it.
    EXPECT_EQ(game.errorMenu() + game.errorPanel(), "");
}

} // namespace
} // namespace orvanta
