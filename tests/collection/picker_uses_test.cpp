/*
 * Checks the picker from the side of the screens that open it: slots, power-ups, missions, walls,
 * daily quests, experience items and blends. A Use bundles the opener's menu, the way to the
 * picker, the card to pick and a test for its arrival, and expectReturns plays it through twice,
 * first closing the picker and then picking. The uses run in one game, one after another, so
 * slots, statuses and selected heroes carry over to the next. Further tests cover heroes who are
 * away or resting and the troops of launch screens.
 */
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "city/buildings.h"
#include "city/defense.h"
#include "collection/blend.h"
#include "collection/d_inventory.h"
#include "collection/picker_fixture.h"
#include "collection/screens/consumibles.h"
#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "missions/screens/daily_mission_launch.h"
#include "missions/screens/mission_launch.h"
#include "session/bonus.h"
#include "session/menu_id.h"
#include "session/menu_management.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

class PickerUses : public Picking {
protected:
    struct Use {
        const char* name;
        int opener;
        std::function<void()> open;
        std::string pickedId;
        /// Whether the pick has reached whoever asked for it.
        std::function<bool()> arrived;
    };

    // Opens a menu by its number, without the taps that lead there in play, so a test must set by
    // hand whatever those taps would have chosen.
    void show(int menuId) {
        game.get<Layout>().menu(menuId);
        game.get<MenuActive>().open(menuId);
        game.frame();
    }

    void askForHero(ArmyScreen& screen) {
        screen.selectHeroe();
        game.frame();
    }

    // Keeps a reference to the selection but a copy of the id, so the returned check reads the
    // hero selected at the moment it is called.
    auto leads(const HeroSelection& selection, const std::string& id) {
        return [&selection, id] { return selection.currentHeroeIdSelected == id; };
    }

    std::vector<Use> heroUses(const std::string& id) {
        const auto quest = [this](int questId, ArmyScreen& screen) {
            return [this, questId, &screen] {
                game.get<DailyQuest>().questId = questId;
                askForHero(screen);
            };
        };
        const auto wall = [this] {
            picker.openFor(PickFor::WallHero);
            game.frame();
        };
        // Both quests are checked against the same DailyQuest selection. Quest 1 leaves the given
        // hero there, so quest 2 picks "0" instead; with the same id, its check could be true
        // before anything was picked.
        return {{"mission", MENU_MISSION_LAUNCH, [this] { askForHero(game.get<MissionLaunch>()); }, id,
                 leads(game.get<Missions>(), id)},
                {"wall", MENU_DEFENSE, wall, id, leads(game.get<Defense>(), id)},
                {"quest 1", MENU_DAILY_MISSION, quest(1, game.get<DailyMissionLaunch_1>()), id,
                 leads(game.get<DailyQuest>(), id)},
                {"quest 2", MENU_DAILY_2, quest(2, game.get<DailyMissionLaunch_2>()), "0",
                 leads(game.get<DailyQuest>(), "0")}};
    }

    void expectReturns(const Use& use) {
        SCOPED_TRACE(use.name);
        show(use.opener);
        use.open();
        // A failed ASSERT leaves this helper but not the test that called it, so later uses still
        // run.
        ASSERT_EQ(openMenu(), MENU_INVENTORY);
        closePicker();
        EXPECT_EQ(openMenu(), use.opener);
        // Closing must not hand anything over. This also proves that the check starts out false,
        // without which its success after the pick would mean nothing.
        EXPECT_FALSE(use.arrived());

        use.open();
        pick(use.pickedId);
        // A power-up is not settled by the tap on the card: the picker first shows its cost, and
        // this second tap confirms it.
        if (picker.showOzmarBuildingCost.active()) game.tap("InventorySelect", "ozmarBuilding");
        EXPECT_EQ(openMenu(), use.opener);
        EXPECT_TRUE(use.arrived());
        // A flag left up here would put the next opening of the picker into the wrong mode.
        EXPECT_FALSE(picker.activeInHierarchy() || picker.expMenu || picker.ozmarBuildingMenu ||
                     picker.defenseMenu);
        // Puts the opener away, so that the next use starts without it.
        game.tap("MenuActive", "Close");
    }
};

TEST_F(PickerUses, EveryUseReturnsToItsOpenerAfterACloseAndAfterAPick) {
    const std::string zeus = ozmar("Zeus");
    const std::string loki = ozmar("Loki");
    const std::string keops = hero("Keops");
    // The grant happens on the backend, and the item reaches the consumables screen only after the
    // reload that follows. Its 3000 experience is enough to lift Zeus to level 2, which the last
    // use looks for.
    game.arrange([](Call& call) { grantExperienceItem(call, 3000); });
    game.await(game.get<DInventory>().getDInventory());
    // The upgrade menu is opened by number and not from a building, so the building to power up is
    // named here.
    game.get<menuManagement>().currentBuildingSelected = BuildingKind::FOOD;

    expectReturns({"slot", MENU_OZMARS_SELECT, [&] { game.tap("OzmarsMenu", "selectOzmar", 0); }, zeus,
                   [&] { return inventory.findOzmar(zeus)->OzmarsStatus == "1"; }});
    // Takes Loki because Zeus already sits in a slot: status "1" stands for a slot and "2" for a
    // building.
    expectReturns({"power-up", MENU_BUILDING_UPGRADE, [&] { game.tap("BuildingUpgrade", "selectOzmar"); },
                   loki, [&] { return inventory.findOzmar(loki)->OzmarsStatus == "2"; }});
    for (const Use& use : heroUses(keops)) expectReturns(use);

    const auto useExperience = [&] {
        game.tap("Consumibles", "selectTypeMenu", Consumibles::EXP);
        game.tap(game.get<Consumibles>().items[0].button);
        // An experience item can go to either kind, so the test chooses the tab that holds Zeus.
        game.tap("InventorySelect", "OzmarsButton");
    };
    expectReturns({"experience", MENU_CONSUMABLE_SELECT, useExperience, zeus,
                   [&] { return inventory.findOzmar(zeus)->OzmarsLevel == "2"; }});

    // Opened from the town with no one waiting for a pick, the picker has to close back to the
    // town.
    game.tap("MenuActive", "Inventory");
    closePicker();
    EXPECT_EQ(openMenu(), TOWN);
    EXPECT_EQ(game.errorPanel(), "");
}

TEST_F(PickerUses, ABlendNeverLeavesTheSpellBook) {
    const std::string keops = hero("Keops");
    game.tap("MenuActive", "SpellBook");
    // The blend shows the picker's list inside the spell book, so the open menu stays
    // MENU_SPELL_BOOK throughout, where other uses switch to MENU_INVENTORY.
    game.tap("SpellBook", "openBlend");
    game.tap("Blend_Select", "selectHeroeBlend");
    game.tap("Blend_Select", "selectType", 3);
    EXPECT_THAT(listed(), ElementsAre(keops));
    pick(keops);
    EXPECT_EQ(game.get<Blend>().blendIDSelected[0], keops);
    EXPECT_EQ(openMenu(), MENU_SPELL_BOOK);

    game.tap("Blend_Select", "closeAction");
    // "0" marks an empty place, so closing gives the hero back.
    EXPECT_EQ(game.get<Blend>().blendIDSelected[0], "0");
    EXPECT_EQ(openMenu(), MENU_SPELL_BOOK);
}

TEST_F(PickerUses, AHeroWhoIsAwayCannotBeChosenButARestingOneCan) {
    const std::string away = hero("Keops");
    const std::string resting = hero("Ragnar", "Rare");
    game.arrange([&](Call& call) {
        markHeroBusy(call, away, call.now() + 1h);
        markHeroResting(call, resting, call.now() + 1h);
    });
    show(MENU_MISSION_LAUNCH);
    askForHero(game.get<MissionLaunch>());
    // Resting does not bar a hero from being chosen, but being away removes him from the list.
    EXPECT_THAT(listed(), ElementsAre("0", resting));

    // Makes the free hero busy after the list was drawn, so his card can still be tapped. The pick
    // must then be refused with a message, and the picker stays open for another choice.
    game.arrange([](Call& call) { markHeroBusy(call, "0", call.now() + 1h); });
    pick("0");
    EXPECT_EQ(game.errorMenu(), "Heroe: Heroe is currently in a mission");
    EXPECT_EQ(openMenu(), MENU_INVENTORY);

    // A Rare hero at level 1 leads 30, and 20 percent of that adds 6, hence the 36 below.
    game.get<Bonus>().GameBonusData.TotalBonus.at(Bonus::ArmySizeBonus) = 20;
    pick(resting);
    EXPECT_EQ(game.get<Missions>().currentHeroeSizeSelected, 36);
}

TEST_F(PickerUses, ANewHeroClearsTheTroopsOfTheLaunchScreenThatWaitsForIt) {
    game.arrange([](Call& call) { grantTroops(call, 0, 5); });
    game.get<Missions>().currentLevelSelected = game.get<Missions>().currentMissionSelected = 0;
    // Holds the screen by reference, so the loop works on the game's own screens and not on
    // copies.
    const struct {
        LaunchScreen& screen;
        std::string opener;
    } cases[] = {{game.get<MissionLaunch>(), "Mission_Launch"},
                 {game.get<DailyMissionLaunch_1>(), "DailyMission"},
                 {game.get<DailyMissionLaunch_2>(), "DailyMission_2"}};
    for (const auto& [screen, opener] : cases) {
        game.tap("MenuActive", opener);
        askForHero(screen);
        pick("0");
        game.tap(screen.name(), "addTroop", 0);

        // Closing without a pick keeps the one troop. Picking clears it even though the hero is
        // the same as before, and the slider has to follow the count.
        askForHero(screen);
        closePicker();
        EXPECT_EQ(screen.selectedTroopsMission, 1) << opener;
        askForHero(screen);
        pick("0");
        EXPECT_EQ(screen.selectedTroopsMission, 0) << opener;
        EXPECT_EQ(screen.troops[0].sliderTroops.value(), 0) << opener;
        game.tap("MenuActive", "Close");
    }
}

} // namespace
} // namespace orvanta
