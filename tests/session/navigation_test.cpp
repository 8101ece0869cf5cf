/*
 * Checks which screen comes up when a menu is closed, and when the town beneath can be tapped. The
 * fixture signs in a guest, opens menus one per frame through MenuActive, and reads the menu
 * selected after a tap on Close. TOWN is the result when nothing is left to go back to.
 */
#include "city/cards.h"
#include "collection/screens/inventory_select.h"
#include "missions/daily_quest.h"
#include "missions/screens/mission_complete.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/menu_management.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct Navigation : testing::Test, MenuId {
    Navigation() { game.signInAsGuest(); }

    // Each request gets its own frame, so that the menus really open one after another and leave a
    // way back in that order.
    void open(std::initializer_list<int> ids) {
        for (const int id : ids) {
            game.get<Layout>().menu(id);
            request.open(id);
            game.frame();
        }
    }

    int close() {
        game.tap("MenuActive", "Close");
        return request.MenuSelected;
    }

    bool shown(int id) { return game.get<Layout>().menu(id).active(); }
    // The first building's image stands for the whole town.
    bool townIsTappable() { return game.get<menuManagement>().BuildingsImage[0].active(); }

    TestGame game;
    // Must stay below game, which its initializer uses.
    MenuActive& request = game.get<MenuActive>();
};

TEST_F(Navigation, ClosingGoesBackOneScreenAtATime) {
    open({MENU_STAGE, MENU_SELECT_MISSION, MENU_MISSION_LAUNCH});
    EXPECT_EQ(close(), MENU_SELECT_MISSION);
    EXPECT_EQ(close(), MENU_STAGE);
    EXPECT_FALSE(townIsTappable());
    EXPECT_EQ(close(), TOWN);
    EXPECT_TRUE(townIsTappable());
}

TEST_F(Navigation, APanelLeftUnderneathCanStillBeClosed) {
    open({MENU_BUILDING_UPGRADE, MENU_BUILDING_INFO});
    EXPECT_EQ(close(), MENU_BUILDING_UPGRADE);
    EXPECT_EQ(close(), TOWN);

    open({MENU_INVENTORY});
    // Heroes normally lead back to the launch screen. As that was not opened here, closing must
    // fall through to the town.
    game.get<InventorySelect>().lastInventory = InventorySelect::HEROES;
    EXPECT_EQ(close(), TOWN) << "the launch screen that heroes lead back to is not open";
}

TEST_F(Navigation, ThePickerReturnsToWhoeverOpenedIt) {
    struct Case {
        int list;
        bool InventorySelect::* mode;
        int opener;
    };
    auto& picker = game.get<InventorySelect>();
    // Makes MENU_DAILY_2 the screen that the daily case returns to.
    game.get<DailyQuest>().questId = 2;
    for (const Case& use :
         {Case{InventorySelect::OZMARS, &InventorySelect::ozmarBuildingMenu, MENU_BUILDING_UPGRADE},
          {InventorySelect::HEROES, &InventorySelect::defenseMenu, MENU_DEFENSE},
          {InventorySelect::HEROES, &InventorySelect::isDaily, MENU_DAILY_2}}) {
        // The news menu lies between the opener and the picker, so simply going back one screen
        // would give the wrong result.
        open({use.opener, MENU_NEWS, MENU_INVENTORY});
        picker.lastInventory = use.list;
        // The mode flag decides the way back, and closing has to clear it: a leftover flag would
        // misdirect the next case.
        picker.*use.mode = true;
        EXPECT_EQ(close(), use.opener);
        EXPECT_FALSE(picker.ozmarBuildingMenu || picker.defenseMenu);
    }
}

TEST_F(Navigation, TheMissionResultReplacesTheMissionScreensAndMayLeadToTheStages) {
    open({MENU_STAGE, MENU_SELECT_MISSION, MENU_MISSION_COMPLETE});
    EXPECT_FALSE(shown(MENU_STAGE) || shown(MENU_SELECT_MISSION));
    // Sends the player to the stages even though the result screen has closed that menu.
    game.get<Mission_Complete>().nextStage = true;
    EXPECT_EQ(close(), MENU_STAGE);
    EXPECT_TRUE(shown(MENU_STAGE));
    EXPECT_FALSE(townIsTappable());
}

// An id without a menu neither changes the selection nor raises an error.
TEST_F(Navigation, RequestsForNoMenuAreDropped) {
    for (const int id : {0, 24, -1, 99}) {
        request.open(id);
        EXPECT_EQ(close(), TOWN) << id;
    }
    EXPECT_EQ(game.errorPanel(), "");
    EXPECT_TRUE(townIsTappable());

    // A pending card choice blocks the town although no menu was requested.
    game.get<Cards>().GameCardsData.value().FlagToSelectCards = true;
    game.frame();
    EXPECT_FALSE(townIsTappable());
}

} // namespace
} // namespace orvanta
