/*
 * Checks building upgrades twice over: first the rules as plain functions with worked numbers,
 * then a whole simulated game in which taps on the town and its panels reach a back end. The game
 * tests start an upgrade, move the clock to its finish and watch how the game reports it, with the
 * network made to delay, refuse or fail where a test needs it. Where both sides enforce a rule, a
 * test taps the panel and also asks the back end directly.
 */
#include "backend/town.h"
#include "city/buildings.h"
#include "city/screens/building_upgrade.h"
#include "city/screens/center_menu.h"
#include "services/protocol.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/menu_management.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;
using Kind = BuildingKind;

TEST(BuildingRules, WorkedPricesAndBonuses) {
    // Below level 30 the cost is half the requirement in materials, cut to a whole number: 101
    // gives 50. From level 30 it is a tenth in gold: 1999 gives 199.
    EXPECT_EQ(upgradeCost(Kind::IRON, {.BuildingLevel = 29, .CurrentRequiredRess = 101}, {}).iron, 50);
    EXPECT_EQ(upgradeCost(Kind::IRON, {.BuildingLevel = 30, .CurrentRequiredRess = 1999}, {}).gold, 199);
    EXPECT_EQ(reduceTimePrice({.TimeBuilding = 3600}, {}), 31);
    EXPECT_EQ(reduceTimePrice({.TimeBuilding = 100}, {}), 1);
    // A quarter of the requirement, cut to a whole number, so a requirement of 3 costs nothing.
    EXPECT_EQ(reduceCostPrice({.CurrentRequiredRess = 1000}, {}), 250);
    EXPECT_EQ(reduceCostPrice({.CurrentRequiredRess = 3}, {}), 0);

    BuildingData mine{.OzmarSelectedBuilding = {.IDSelected = "7", .LevelSelected = 3, .TypeSelected = 5}};
    EXPECT_EQ(powerUpBonus(Kind::IRON, mine), 4);
    // An identifier of "0" means that no power-up is set, even though the level and type from
    // before are still there.
    mine.OzmarSelectedBuilding.IDSelected = "0";
    EXPECT_EQ(powerUpBonus(Kind::IRON, mine), 0);
}

TEST(BuildingRules, LevelTables) {
    using enum LevelTable;
    // Four rows, the current level and the three after it. Iron gives 12 a minute at level 1 and 4
    // more for each level, so level 5 gives 12 + 4 * 4 = 28.
    EXPECT_THAT(
        levelRows(Kind::IRON, 5, UpgradePanel),
        ElementsAre("Current Level 5: 28/min", "Level 6: 32/min", "Level 7: 36/min", "Level 8: 40/min"));
    EXPECT_THAT(levelRows(Kind::STORAGE, 3, InfoPanel),
                ElementsAre("Current Level 3: 700 Size", "Level 4: 830 Size", "Level 5: 940 Size",
                            "Level 6: 1050 Size"));
    EXPECT_THAT(levelRows(Kind::CITY, 4, InfoPanel),
                ElementsAre("Current Level 4: 1%", "Level 5: 2%", "Level 6: 2.5%", "Level 7: 3%"));
    // The two panels show different figures for the city: level 4 is 6% here and 1% in the
    // information panel.
    EXPECT_EQ(levelRows(Kind::CITY, 1, UpgradePanel)[3], "Level 4: 6%");
    EXPECT_EQ(levelRows(Kind::WALL, 4, InfoPanel)[0], "Current Level 4: 3%");
    EXPECT_EQ(levelRows(Kind::HOUSING, 3, UpgradePanel)[1], "Level 4: 75 Population");
}

TEST(BuildingRules, OnlyTheFirstRefusalIsGiven) {
    // Several situations break more than one rule, and the order of the checks decides the answer:
    // at level 35 with an upgrade running, the running upgrade is named. Premium allows a second
    // upgrade but not a third. Below level 30 the gold balance is not looked at, so -1 passes, and
    // from level 30 wood is not. A cost of 199 gold needs a balance of 19900 hundredths.
    const std::pair<UpgradeSituation, std::string_view> cases[] = {
        {{.level = 35, .upgradesRunning = 1}, "Upgrade already in progress"},
        {{.upgradesRunning = 2, .premium = true}, "Upgrade already in progress"},
        {{.level = 3, .cityHallLevel = 3, .upgradesRunning = 1, .premium = true}, ""},
        {{.level = 35}, "Max level reached."},
        {{.level = 4, .cityHallLevel = 3},
         "You must increase the city hall to be able to continue increasing levels."},
        {{.cost = {101, 50}, .wood = 101, .iron = 49.9F}, "Not enough resources."},
        {{.level = 29, .cityHallLevel = 29, .cost = {101, 50}, .wood = 101, .iron = 50, .balance = -1}, ""},
        {{.level = 30, .cityHallLevel = 30, .cost = {.gold = 199}, .balance = 19899}, "Not enough gold."},
        {{.level = 34, .cityHallLevel = 34, .cost = {.gold = 199}, .wood = -1, .balance = 19900}, ""},
    };
    for (const auto& [situation, refusal] : cases) EXPECT_EQ(upgradeRefusal(situation), refusal);
}

struct BuildingsTest : testing::Test {
    BuildingsTest() { game.signInAsGuest(); }

    void tapBuilding(int kind) { game.tap(game.get<menuManagement>().BuildingsImage[kind]); }
    void upgrade(int kind) {
        tapBuilding(kind);
        game.tap(panel.upgradeButton);
    }

    TestGame game;
    // These refer to objects inside `game`, so `game` has to be declared before them.
    Buildings& buildings = game.get<Buildings>();
    BuildingUpgrade& panel = game.get<BuildingUpgrade>();
    Resources& resources = game.get<Resources>();
};

TEST_F(BuildingsTest, AnUpgradeCostsAndTakesWhatThePanelShowed) {
    const float wood = resources.amount(Resource::WOOD);
    upgrade(Kind::STORAGE);
    EXPECT_EQ(game.network.lastBody("SetUpgradeBuilding"), R"({"upgradeJson":"4"})");
    EXPECT_EQ(formatNumber(wood - resources.amount(Resource::WOOD)), panel.CostWood.text());
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::TOWN);
    auto& sign = buildings.signs[Kind::STORAGE];
    EXPECT_EQ(sign.timeValue.text(), panel.DurationUpgrade.text());

    // The storage is still being built, so both the panel and the back end, asked directly, refuse
    // a second upgrade.
    upgrade(Kind::IRON);
    EXPECT_EQ(game.errorMenu(), "Upgrade: Upgrade already in progress");
    EXPECT_EQ(game.refusalOf("SetUpgradeBuilding", "upgradeJson", "0"), 409);
    // Sent before the time is up, so it must not raise the level. The same report is sent again
    // below, after the game has made its own.
    game.send("UpgradeFinishedBuilding", "buildingJson", "4");

    game.advanceUntil([&] { return !sign.timerObject.active(); });
    game.send("UpgradeFinishedBuilding", "buildingJson", "4");
    game.await(resources.updateResources());
    EXPECT_EQ(sign.levelsBuildingText.text(), "2") << "neither the early nor the repeated report counts";
    EXPECT_EQ(resources.GameResourcesData.WarehouseSize, 600);
}

TEST_F(BuildingsTest, AnExpiredTimerHasOneReportInFlightAndWaitsASecondToRepeatIt) {
    upgrade(Kind::IRON);
    // Taken while the upgrade still runs and then given as the answer to every report, so the
    // timer stays expired and the game has reason to report again.
    const std::string unchanged = game.send("GetResources");
    game.network.delay("/v1/economy/balances/827", 3s);
    for (const char* route : {"UpgradeFinishedBuilding", "GetResources"})
        game.network.reply(route, unchanged);
    // The frame at the finish sends the first report. The delayed balance keeps it in flight for
    // three seconds, and the next report goes out a full second after that, not at 999 ms.
    game.clock.set(buildings.building(Kind::IRON)->CurrentTimeToFinish);
    game.frame();
    game.advance(3s);
    game.skip(999ms);
    EXPECT_EQ(game.network.count("UpgradeFinishedBuilding"), 1);
    game.skip(1ms);
    EXPECT_EQ(game.network.count("UpgradeFinishedBuilding"), 2);
}

TEST_F(BuildingsTest, AReportThatFailsIsTriedAgainLessAndLessOftenAndLeavesTheScreenFree) {
    upgrade(Kind::IRON);
    // The disk is full: what reads goes on working, the report that writes fails.
    bool diskFull = true;
    std::vector<Instant> tries;
    // Notes the time of each try, and reads `diskFull` by reference so that the same handler later
    // lets reports through to the back end.
    game.network.respond("UpgradeFinishedBuilding", [&](const HttpRequest& request) {
        tries.push_back(game.clock.now());
        if (!diskFull) return game.network.forward(request);
        return HttpResponse{500, toJson(ErrorMessage{500, "The back end failed: database or disk is full"})};
    });
    game.clock.set(buildings.building(Kind::IRON)->CurrentTimeToFinish);
    bool covered = false;
    int panels = 0;
    // Long enough for ten reports: 15 s for the tries of each and 1215 s for the nine pauses make
    // 1365 s. The eleventh would start 300 s later, after the 1500 s are over.
    for (int second = 0; second < 25 * 60; ++second) {
        game.skip(1s);
        covered = covered || resources.loadingScreen.active();
        if (!game.errorPanel().empty()) {
            ++panels;
            EXPECT_EQ(game.errorPanel(), "API Response: The back end failed: database or disk is full");
            EXPECT_EQ(game.get<ErrorHandler>().errorCodeLabel.text(), "Error Code: 500");
            // Closed at once, so that a second panel would be seen and counted.
            game.tap("ErrorHandler", "Close");
        }
    }
    EXPECT_FALSE(covered);
    EXPECT_EQ(panels, 1) << "told once, not again after OK each time the report fails";
    // Each report makes four tries, five seconds apart; the pause after a failed report doubles up to five
    // minutes.
    std::vector<Duration> pauses;
    // Tries 0 to 3 belong to the first report, so try 4 less try 3 is the first pause, and so on
    // in steps of four.
    for (std::size_t next = 4; next < tries.size(); next += 4)
        pauses.push_back(tries[next] - tries[next - 1]);
    EXPECT_THAT(pauses, ElementsAre(5s, 10s, 20s, 40s, 80s, 160s, 300s, 300s, 300s));

    diskFull = false;
    // As long as the longest pause, so the next report is sure to fall within it.
    game.advance(5min);
    EXPECT_EQ(buildings.level(Kind::IRON), 2);

    // After a success the next failure is tried again after the shortest pause.
    diskFull = true;
    // Iron is now at level 2, and a building above the city hall's level may not be upgraded, so
    // the hall is raised first.
    game.arrange([](Call& call) { town(call).Building.Buildings[Kind::CITY].BuildingLevel = 5; });
    upgrade(Kind::IRON);
    tries.clear();
    game.clock.set(buildings.building(Kind::IRON)->CurrentTimeToFinish);
    game.advance(1min);
    // Stops the test here if there are too few tries, since the next line reads the fifth.
    ASSERT_GE(tries.size(), 5U);
    EXPECT_EQ(tries[4] - tries[3], 5s);
}

TEST_F(BuildingsTest, ADayBackWhileTheGameRunsStopsNeitherProductionNorTheCountdown) {
    game.arrange([](Call& call) {
        town(call).Building.Buildings[Kind::IRON].BuildingLevel = 2;
        // The storage upgrade takes 600 s, which leaves time to move the calendar while it runs.
        town(call).Building.Buildings[Kind::STORAGE].TimeBuilding = 600;
    });
    upgrade(Kind::STORAGE);
    const Instant finish = buildings.building(Kind::STORAGE)->CurrentTimeToFinish;
    ASSERT_GE(finish - game.clock.now(), 9min);
    game.advance(1min);
    const float iron = resources.amount(Resource::IRON);

    game.clock.putCalendarBack(24h);
    game.advance(1min);
    EXPECT_NEAR(resources.amount(Resource::IRON) - iron, 16, 0.01) << "16 a minute, as before";
    // Two of the ten minutes have passed, whatever the calendar says.
    EXPECT_EQ(buildings.signs[Kind::STORAGE].timeValue.text(), "00:08:00");
    // Changes nothing, but the game's figures are then checked against the back end's reckoning.
    game.arrange([](Call&) {});
    EXPECT_NEAR(resources.amount(Resource::IRON) - iron, 16, 0.01) << "the back end agrees";

    game.advanceUntil([&] { return buildings.level(Kind::STORAGE) == 2; }, 10min);
    EXPECT_LE(game.clock.now() - finish, 5s) << "the upgrade ends on time";
}

TEST_F(BuildingsTest, AReductionIsBoughtOnceAtThePriceOffered) {
    tapBuilding(Kind::CITY);
    const int cost = parseInt(panel.CostWood.text()).value();
    game.tap("BuildingUpgrade", "showReduceCostMenu");
    // One hundredth short of the price, so the panel refuses, and the back end does too when asked
    // directly.
    game.setGold(hundredths(panel.goldValue) - 1);
    game.tap("BuildingUpgrade", "reduceCostDuration");
    EXPECT_EQ(game.errorMenu(), "Reduce Cost: Not enough gold");
    EXPECT_EQ(game.refusalOf("BuildingReduceCost", "buildingJson", "3"), 10001);

    // The exact price, so the purchase leaves a balance of zero.
    game.setGold(hundredths(panel.goldValue));
    game.tap("BuildingUpgrade", "showReduceCostMenu");
    game.tap("BuildingUpgrade", "reduceCostDuration");
    EXPECT_EQ(game.gold(), 0);
    EXPECT_EQ(parseInt(panel.CostWood.text()), cost / 2);
    EXPECT_FALSE(panel.spendGoldReduceCost.active() || panel.ReduceCostButton.active());
    EXPECT_TRUE(panel.ReduceTimeButton.active());
    // The price has already been reduced, so the answer is 409, not the 10001 given for lack of
    // gold.
    EXPECT_EQ(game.refusalOf("BuildingReduceCost", "buildingJson", "3"), 409);
}

TEST_F(BuildingsTest, LateLevelsCostGold) {
    game.arrange([](Call& call) {
        town(call).Building.Buildings[Kind::CITY] = {.BuildingLevel = 30, .CurrentRequiredRess = 1001};
    });
    const auto gold = game.gold();
    upgrade(Kind::CITY);
    // From level 30 a single gold price is shown, a tenth of 1001 cut to 100. Joining both labels
    // finds it in either one and fails if the other shows anything.
    EXPECT_EQ(panel.CostWood.text() + panel.CostIron.text(), "100");
    EXPECT_EQ(game.gold(), gold - hundredths(100));
}

TEST_F(BuildingsTest, AFailedUpgradeLeavesThePanelOpen) {
    game.network.refuse("SetUpgradeBuilding", 409);
    upgrade(Kind::WALL);
    game.advance(15s);
    EXPECT_EQ(game.errorPanel(), "API Response: El estado del recurso impide completar la operación.");
    EXPECT_TRUE(panel.activeInHierarchy());
}

TEST_F(BuildingsTest, APowerUpIsLockedForThreeDays) {
    tapBuilding(Kind::IRON);
    // Set in the game's own copy only. Of the 72 hours of the lock 71 have passed, so one is left
    // on the timer, and the tap on remove must send no request.
    buildings.GameBuildingsData.Buildings[Kind::IRON].OzmarSelectedBuilding = {
        .IDSelected = "7", .RaritySelected = 4, .TypeSelected = 3, .TimeSelected = game.clock.now() - 71h};
    game.tap("BuildingUpgrade", "removeOzmar");
    EXPECT_EQ(panel.PowerUp_Bonus[2].text(), "37% Increased Iron Bonus");
    EXPECT_EQ(panel.PowerUp_TimeOzmar.text(), "01:00:00");
    EXPECT_FALSE(panel.PowerUp_ButtonClose.active());
    EXPECT_EQ(game.network.count("RemoveOzmarBuilding"), 0);
}

TEST_F(BuildingsTest, TheStripOffersWhatTheSelectedBuildingHas) {
    // Joins the names of the buttons on show, so that one comparison also catches a button too
    // many.
    const auto offered = [&] {
        std::string buttons;
        for (const Button& button : game.get<CenterMenu>().ButtonsCenter)
            buttons += button.active() ? button.name() : "";
        return buttons;
    };
    EXPECT_EQ(offered(), "");
    for (const auto& [kind, buttons] :
         {std::pair{Kind::BARRACKS, "012"}, {Kind::RESEARCH, "013"}, {Kind::FOOD, "01"}}) {
        tapBuilding(kind);
        // The strip is read with the menu closed; the building stays selected.
        game.tap("MenuActive", "Close");
        EXPECT_EQ(offered(), buttons);
    }
}

} // namespace
} // namespace orvanta
