/*
 * Plays the defense of the wall from donation to attack and history. The player donates resources,
 * commits a hero with troops and waits for Wednesday; the back end then settles each week that has
 * passed, with rewards or losses, when the player returns. The screens work on the client's week,
 * while snapshot() asks the back end again, and the tests compare the two. Requests sent past the
 * screens show which donations and troops the back end refuses.
 */
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/defense.h"
#include "city/screens/defense_history.h"
#include "city/screens/defense_menu.h"
#include "city/screens/defense_select.h"
#include "collection/screens/inventory_select.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <numeric>

namespace orvanta {
namespace {

// Troop types are counted from 0 here, as in the lists indexed by type.
constexpr int minotaur = 7;

TEST(DefenseRules, TheWeekTurnsOnWednesdayAtMidnight) {
    // The date stands for midnight, the first instant of a week; one millisecond earlier still
    // belongs to the week before.
    const Instant wednesday = *parseIso("2026-01-07");
    EXPECT_EQ(startOfDefenseWeek(wednesday), wednesday);
    EXPECT_EQ(startOfDefenseWeek(wednesday + defenseWeek - 1ms), wednesday);
    EXPECT_EQ(startOfDefenseWeek(wednesday - 1ms), wednesday - defenseWeek);
}

TEST(DonationLevel, GoesByThirdsOfTheCost) {
    struct Case {
        int cost, saved, level, honor, experience;
    };
    // A third of 300 is 100, so 99 reaches no level, 100 reaches level 1 and 250 level 2, each
    // worth 20 honor and 10 experience. Thirds are cut down: 302 gives 100, so 300 is enough for
    // level 3. A cost of 2 has thirds of 0, which means level 3 at once but no reward.
    for (const Case& expected : {Case{300, 99, 0, 0, 0},
                                 {300, 100, 1, 20, 10},
                                 {300, 250, 2, 40, 20},
                                 {302, 300, 3, 60, 30},
                                 {2, 0, 3, 0, 0}}) {
        const DefenseData week{.CostNeeded = expected.cost, .QuantityRessSaved = expected.saved};
        EXPECT_EQ(donationLevel(week), expected.level) << expected.saved;
        EXPECT_EQ(stakesAt(week, expected.level).honorReward, expected.honor);
        EXPECT_EQ(stakesAt(week, expected.level).experienceReward, expected.experience);
    }
}

/// It is Monday 09:00, and the defense menu is open.
class WallTest : public testing::Test {
protected:
    // The account has to exist before troops can be granted to it, so signing in comes first.
    WallTest() {
        enter();
        game.arrange([](Call& call) {
            for (const int type : {0, minotaur}) grantTroops(call, type, 20);
        });
    }

    void enter() {
        game.signInAsGuest();
        game.tap("MenuActive", "Defense");
    }

    // Restarting lets the time pass with the game closed, so the weeks are settled when the player
    // signs in again and not by a running client.
    void comeBackAfter(Duration away) {
        game.restart(away);
        enter();
        game.tap("DefenseMenu", "openDefenseHistory");
    }

    // The limits and texts that depend on a slider are brought up to date by the frame.
    void move(Slider& slider, double value) {
        slider.edit(value);
        game.frame();
    }

    // Tapping the hero slot leads to the inventory, which hands the choice back through
    // defenseSelected.
    void chooseGeneral() {
        game.tap("DefenseMenu", "openSelectTroopsMenu");
        game.tap(select().heroSlot);
        game.get<InventorySelect>().defenseSelected("General", "0", "Common", "1");
        game.frame();
    }

    // Sets the levels directly in the town, without costs or building times.
    void raiseBuildingsTo(int level) {
        game.arrange([&](Call& call) {
            for (BuildingData& building : town(call).Building.Buildings) building.BuildingLevel = level;
        });
    }

    TotalPlayerDataJson snapshot() { return fromJson<TotalPlayerDataJson>(game.send("GetResources")); }

    // Adds up the levels of all nine buildings, so a loss shows whichever building it hits.
    int buildingLevels() {
        const std::vector buildings = snapshot().Building.Buildings;
        return std::transform_reduce(buildings.begin(), buildings.end(), 0, std::plus{},
                                     std::mem_fn(&BuildingData::BuildingLevel));
    }

    // Calls the back end without the screen's limits; the result is 0 if the troops were accepted.
    int refusalOfTroops(int militia, const std::string& hero) {
        return game.refusalOf("AddTroops", "saveTroops",
                              toJson(SaveTroops{{militia, 0, 0, 0, 0, 0, 0, 0, 0, 0}, hero}));
    }

    // A reference into the client's week: a change made through it shows on the screens but not in
    // the back end. It throws if no week is loaded.
    DefenseData& week() { return game.get<Defense>().GameDefenseData.value().DefenseData; }
    DefenseMenu& menu() { return game.get<DefenseMenu>(); }
    DefenseSelect& select() { return game.get<DefenseSelect>(); }
    List<DefenseWeekRow>& history() { return game.get<DefenseHistory>().list; }

    TestGame game;
};

TEST_F(WallTest, TheMenuShowsThePenaltiesAndTheTimeLeft) {
    // The loss falls by thirds, and a third of 100 is cut to 33, so level 0 costs 99 honor and
    // level 3 none. The 250 saved reach level 2, the line that is selected.
    week().HonorReduced = 100;
    week().QuantityRessSaved = 250;
    game.frame();
    EXPECT_EQ(menu().mainTotalText.text(), "Total Resources: 250 / 300");
    EXPECT_EQ(menu().textLevels[0].text(), "Level 0 - Reduced 3 Building Levels + Reduced 99 Honor");
    EXPECT_EQ(menu().textLevels[3].text(), "Level 3 - Reduced 0 Building Levels + Reduced 0 Honor");
    EXPECT_TRUE(menu().textLevels[2].selected());
    EXPECT_EQ(menu().timeFinish.text(), "Next attack in: 39:00:00");
    // One second after the attack the countdown runs towards the next one, 168 hours less that
    // second.
    game.skip(39h + 1s);
    EXPECT_EQ(menu().timeFinish.text(), "Next attack in: 167:59:59");
}

TEST_F(WallTest, DonationsStopAtWhatTheWeekNeedsAndArePaidFor) {
    auto& sliders = menu().ressSliders;
    // Sliders may stop between whole numbers, but whole amounts are donated: 2.5 iron is sent as
    // 2.
    move(sliders[DefenseMenu::IRON], 2.5);
    move(sliders[DefenseMenu::WOOD], 273);
    move(sliders[DefenseMenu::GOLD], 5);
    // One gold counts as ten resources. After 2 iron and 273 wood 25 are still needed, so the 5
    // gold are cut to 2, and 2 + 273 + 20 = 295.
    EXPECT_EQ(menu().sliderValues[DefenseMenu::GOLD].text(), "2");
    EXPECT_EQ(menu().totalText.text(), "Current Resources: 295/300");

    game.tap(menu().donateButton);
    // The request lists iron, wood, food and gold, while the stock below starts with gold,
    // followed by iron, wood and food.
    EXPECT_EQ(game.network.lastBody("SaveRessources"), R"({"saveRess":"{\"QuantityRess\":[2,273,0,2]}"})");
    EXPECT_EQ(menu().totalText.text(), "Current Resources: 0/5");
    EXPECT_THAT(snapshot().Resources.ResourcesValue, testing::ElementsAre(4998, 348, 77, 350));

    // 99 hundredths are less than one whole gold.
    game.setGold(99);
    game.tap("MenuActive", "Close");
    // Clears the progress in the client's copy alone, so that the reopened menu has room for
    // donations again. The wood slider is then limited by the 77 left in stock.
    week().QuantityRessSaved = 0;
    game.tap("MenuActive", "Defense");
    EXPECT_EQ(sliders[DefenseMenu::WOOD].maximum(), 77);
    move(sliders[DefenseMenu::GOLD], 1);
    EXPECT_EQ(menu().donateButton.state().hint, "Not enough gold");
}

TEST_F(WallTest, UnsoundDonationsAreRefusedWhole) {
    game.setGold(500);
    // Leaves 50 food, so that asking for 51 is one too many.
    game.inspect([](Call& call) { spendResource(call, Resource::FOOD, 300); });
    // A list that is too short or holds a negative amount is malformed (400). More than the week
    // needs, 301 of 300, or more than the stock holds, 51 of 50 food, is a conflict (409). The
    // last amount times ten is 4294967300, which wraps round to 4 in 32 bits and would then pass
    // as a small donation.
    const std::pair<std::vector<int>, int> cases[] = {{{1, 1, 1}, 400},      {{50, -1, 0, 0}, 400},
                                                      {{300, 1, 0, 0}, 409}, {{1, 0, 51, 0}, 409},
                                                      {{1, 0, 0, 6}, 10001}, {{1, 0, 0, 429'496'730}, 409}};
    for (const auto& [amounts, code] : cases)
        EXPECT_EQ(game.refusalOf("SaveRessources", "saveRess", toJson(SaveRess{amounts})), code)
            << toJson(amounts);
    // The valid parts of the refused requests were not taken either: the iron is still at 350.
    EXPECT_THAT(snapshot().Resources.ResourcesValue, testing::ElementsAre(5, 350, 350, 50));
}

TEST_F(WallTest, TroopsAddTheChanceThatWasShownAndFixTheHero) {
    chooseGeneral();
    // Choosing the hero must lead back from the inventory to the defense menu.
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_DEFENSE);
    move(select().troops[0].sliderTroops, 3);
    game.tap("DefenseSelect", "addTroop", minotaur);
    const std::string shown = select().Current_Success_Text.text();
    game.tap(select().commitButton);

    EXPECT_EQ(game.network.lastBody("AddTroops"),
              R"({"saveTroops":"{\"QuantityTypeTroops\":[3,0,0,0,0,0,0,1,0,0],\"HeroeID\":\"0\"}"})");
    // The chance worked out by the screen before the commit has to equal the one that the back end
    // grants.
    EXPECT_EQ(shown, formatNumber(week().CurrentSuccess) + "/ 90 %");
    EXPECT_GT(week().CurrentSuccess, 35);
    // The General leads ten troops, and 3 + 1 are committed, which leaves six.
    EXPECT_EQ(select().Selected_Troops_Text.text(), "0 / 6");
    EXPECT_EQ(select().troops[0].Troops_Quantity.text(), "17");
    EXPECT_FALSE(select().heroSlot.enabled());

    // Only six places are left, so the slider cannot keep 20. With the room used up, the other
    // sliders have nothing left to offer.
    move(select().troops[minotaur].sliderTroops, 20);
    game.tap(select().commitButton);
    EXPECT_EQ(select().finalSuccess.text(), "90%");
    EXPECT_EQ(select().troops[0].sliderTroops.maximum(), 0);
}

TEST_F(WallTest, TheRoomFollowsTheCapAndNoDifficultyGivesNone) {
    chooseGeneral();
    week().IsIncreasedChance = true;
    week().CurrentSuccess = 30;
    // The first frame still counts the room up to 90 percent, 90 - 30 = 60. The cap of 100 that
    // goes with the increased chance shows one frame later, as 70.
    game.scene().frame();
    EXPECT_EQ(select().finalMaxSuccess, 60);
    game.scene().frame();
    EXPECT_EQ(select().finalMaxSuccess, 70);

    // A difficulty of zero or less must give no chance and no room, instead of dividing by zero or
    // offering troops without limit.
    for (const int difficulty : {0, -4}) {
        week().Difficult = difficulty;
        move(select().troops[0].sliderTroops, 3);
        EXPECT_EQ(select().Current_Success_Text.text(), "0/ 70 %");
        EXPECT_EQ(select().troops[0].sliderTroops.maximum(), 0);
    }
}

TEST_F(WallTest, OnlyOneFreeHeroLeadsAndNoMoreTroopsThanItCan) {
    chooseGeneral();
    game.arrange([](Call& call) { markHeroBusy(call, "0", call.now()); });
    EXPECT_EQ(select().commitButton.state().hint, "The hero is on a mission");
    EXPECT_EQ(refusalOfTroops(1, "0"), 409);
    game.arrange([](Call& call) { releaseHero(call, "0"); });

    // An unknown hero is not found (404) while the week has no leader. Once the General is fixed,
    // the same id is a conflict (409).
    EXPECT_EQ(refusalOfTroops(1, "77"), 404);
    EXPECT_EQ(refusalOfTroops(-1, "0"), 400);
    EXPECT_EQ(refusalOfTroops(6, "0"), 0);
    // Six are already committed, and five more would make eleven, one over the General's ten.
    EXPECT_EQ(refusalOfTroops(5, "0"), 409);
    EXPECT_EQ(refusalOfTroops(1, "77"), 409);
    // Only the accepted request was charged: 20 - 6 = 14.
    EXPECT_EQ(snapshot().Training.TotalTypeTroops[0], 14);
    EXPECT_EQ(snapshot().FreeHeroe.Status, "0");
}

TEST_F(WallTest, AHeldAndALostWeekArePaidOnceAndListedLatestFirst) {
    raiseBuildingsTo(2);
    // Thirty gold count as 300, the whole cost of the first week, which earns the full reward of
    // level 3.
    move(menu().ressSliders[DefenseMenu::GOLD], 30);
    game.tap(menu().donateButton);
    chooseGeneral();
    move(select().troops[minotaur].sliderTroops, 10);
    game.tap(select().commitButton);
    // The outcome of an attack depends on chance, so the test goes on only if success is certain.
    ASSERT_EQ(menu().success.text(), "100%");

    const int honor = snapshot().User.TotalHonor;
    comeBackAfter(39h);
    // The held week pays 60 honor and 30 experience, moves the defense to level 2 and releases the
    // hero.
    EXPECT_EQ(snapshot().User.TotalHonor, honor + 60);
    EXPECT_EQ(snapshot().FreeHeroe.Exp, "30");
    EXPECT_EQ(week().CurrentLevel, 2);
    EXPECT_FALSE(week().HeroeSet);

    // Part of the cost is donated and no hero is sent, so this week is lost at level 1, with 40
    // honor and two building levels.
    game.await(game.get<Defense>().SaveRessources({0, 0, 0, 20}));
    comeBackAfter(defenseWeek);
    // The 60 honor of the first week appear once, although the player has signed in again since.
    EXPECT_EQ(snapshot().User.TotalHonor, honor + 60 - 40);
    EXPECT_EQ(buildingLevels(), 18 - 2);
    EXPECT_EQ(week().CurrentLevel, 1);

    ASSERT_EQ(history().size(), 2);
    const DefenseWeekRow& lost = history()[0];
    EXPECT_EQ(lost.result.text(), "FAILED");
    EXPECT_EQ(lost.level.text(), "Defense level: 2");
    EXPECT_EQ(lost.levelReached.text(), "Level Reached: 1");
    EXPECT_FALSE(lost.honor.active());
    // Two buildings were reduced, so the first two texts are used and the third stays empty.
    EXPECT_THAT(lost.buildings[1].text(), testing::EndsWith("Reduced"));
    EXPECT_EQ(lost.buildings[2].text(), "");
    const DefenseWeekRow& held = history()[1];
    EXPECT_EQ(held.result.text(), "COMPLETED");
    EXPECT_EQ(held.chance.text(), "100");
    EXPECT_EQ(held.honor.text(), "60");
    EXPECT_EQ(held.experience.text(), "30");
}

TEST_F(WallTest, ADefeatSparesUpgradesAndKeepsReductionsThatWerePaidFor) {
    game.inspect([](Call& call) {
        auto& buildings = town(call).Building.Buildings;
        buildings[BuildingKind::STORAGE] = {.BuildingLevel = 2, .BuildingReducedCost = true};
        // The upgrade ends a week from now, so it is still running at the attack 39 hours later.
        buildings[BuildingKind::WALL] = {
            .BuildingLevel = 2, .UpgradingBuilding = true, .CurrentTimeToFinish = call.now() + defenseWeek};
    });
    comeBackAfter(39h);
    // At level 0 up to three building levels can be lost, yet only the warehouse is listed; the
    // wall is spared because of its upgrade.
    EXPECT_EQ(history()[0].buildings[0].text(), "WarehouseReduced");
    EXPECT_EQ(history()[0].buildings[1].text(), "");
    const BuildingData warehouse = snapshot().Building.Buildings[BuildingKind::STORAGE];
    EXPECT_EQ(warehouse.BuildingLevel, 1);
    // The cheaper price that was already paid for survives the loss of the level.
    EXPECT_EQ(warehouse.CurrentRequiredRess, 60);
    EXPECT_EQ(snapshot().User.TotalHonor, 1) << "The point that lists the player stays.";
}

TEST_F(WallTest, MissedWeeksAreLostButNoMoreThanTheHistoryShows) {
    raiseBuildingsTo(20);
    // Three attacks are missed, and each takes three levels from the nine buildings at 20, so 180
    // falls by 9.
    comeBackAfter(3 * defenseWeek);
    EXPECT_EQ(history().size(), 3);
    EXPECT_EQ(buildingLevels(), 180 - 9);

    // Of the 52 missed weeks only ten are charged, which is 30 levels.
    comeBackAfter(52 * defenseWeek);
    EXPECT_EQ(buildingLevels(), 180 - 9 - 30);
    // The stored list runs from the oldest to the latest, the reverse of the screen. It begins
    // with the week that was open when the player left and ends with the last one missed; the
    // current week is not part of it.
    const std::vector weeks = game.get<Defense>().GameDefenseData->HistoryWall.HistoryWall;
    ASSERT_EQ(history().size(), 10);
    EXPECT_EQ(weeks.front().CurrentWeek, "2026-01-21");
    EXPECT_EQ(weeks.back().CurrentWeek, "2027-01-13");
    EXPECT_EQ(week().CurrentWeek, "2027-01-20");
}

} // namespace
} // namespace orvanta
