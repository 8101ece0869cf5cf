/*
 * Gives the interface its named handlers for opening and closing menus. Most come from the table
 * and end in `open`, which shows nothing itself but records the id and raises flags for other code
 * to act on. Handlers that need more than an id, such as the inventory and the daily quests, do
 * their own preparation or hand over to another component.
 */
#include "session/menu_active.h"

#include "collection/screens/blend_items.h"
#include "collection/screens/inventory_select.h"
#include "engine/device.h"
#include "missions/daily_quest.h"
#include "missions/screens/daily_mission_launch.h"
#include "services/settings.h"
#include "session/menu_id.h"
#include "session/screens/error_menu.h"

#include <array>

namespace orvanta {
namespace {

struct Opener {
    const char* handler;
    int menuId;
};

/// The menus that need nothing but opening.
constexpr auto openers = std::to_array<Opener>({
    {"Profile", MenuId::MENU_PROFILE},
    {"BuildingTraining", MenuId::MENU_BUILDING_TRAINING},
    {"BuildingInfo", MenuId::MENU_BUILDING_INFO},
    {"BuildingUpgrade", MenuId::MENU_BUILDING_UPGRADE},
    {"BuildingResearch", MenuId::MENU_BUILDING_RESEARCH},
    {"BuildingResearch_Locked", MenuId::MENU_BUILDING_RESEARCH_LOCKED},
    {"BuildingResearch_Cost", MenuId::MENU_BUILDING_RESEARCH_COST},
    {"BuildingResearch_Info", MenuId::MENU_BUILDING_RESEARCH_INFO},
    {"Ozmars", MenuId::MENU_OZMARS_SELECT},
    {"Ranking", MenuId::MENU_RANKING},
    {"Shop", MenuId::MENU_SHOP},
    {"Inventory_Info", MenuId::MENU_INVENTORY_INFO},
    {"Settings", MenuId::MENU_SETTINGS},
    {"Mission", MenuId::MENU_MISSIONS_INFO},
    {"Stage", MenuId::MENU_STAGE},
    {"SelectMission", MenuId::MENU_SELECT_MISSION},
    {"Mission_Locked", MenuId::MENU_MISSION_LOCKED},
    {"Mission_Complete", MenuId::MENU_MISSION_COMPLETE},
    {"Mission_Launch", MenuId::MENU_MISSION_LAUNCH},
    {"Mission_BattlePass", MenuId::MENU_BATTLE_PASS},
    {"SpendGold", MenuId::MENU_SPEND_GOLD},
    {"Mission_History", MenuId::MENU_MISSION_HISTORY},
    {"Deposit_Withdraw", MenuId::MENU_DEPOSIT_WITHDRAW},
    {"Rewards", MenuId::MENU_REWARDS_ADDS},
    {"Consumables", MenuId::MENU_CONSUMABLE_SELECT},
    {"Tavern", MenuId::MENU_TAVERN},
    {"SpellBook", MenuId::MENU_SPELL_BOOK},
    {"DailyRewards", MenuId::MENU_DAILY_REWARDS},
    {"ReferalProgram", MenuId::MENU_REFERAL},
    {"News", MenuId::MENU_NEWS},
    {"Defense", MenuId::MENU_DEFENSE},
    {"Staking", MenuId::MENU_STAKING},
});

} // namespace

MenuActive::MenuActive(Node& parent) : Component(parent, "MenuActive") {
    // Each closure holds its own copy of the row, so a plain menu needs just a new row in the
    // table, with a handler name of its own.
    for (const Opener& opener : openers) expose(opener.handler, [this, opener] { open(opener.menuId); });
    expose("Inventory", &MenuActive::browseInventory);
    expose("BlendExp", [this] { get<BlendItems>().openMenuExp(); });
    expose("DailyMission", [this] { openDailyQuest(1); });
    expose("DailyMission_2", [this] { openDailyQuest(2); });
    expose("Close", &MenuActive::Close);
    expose("tutorialBrowser", &MenuActive::tutorialBrowser);
}

// `MenuOpened` is a state that `Close` lowers again, while `FlagOpened` marks the event and is
// left alone by `Close`. `MenuSelected` also keeps its value after closing.
void MenuActive::open(int menuId) {
    MenuSelected = menuId;
    FlagOpened = MenuOpened = true;
}

void MenuActive::Close() {
    FlagClosed = true;
    MenuOpened = false;
}

void MenuActive::browseInventory() {
    get<InventorySelect>().openFor(PickFor::Browsing);
}

// The quest is chosen and its troops are cleared before the menu is announced, so it does not open
// on the previous selection. Quest 1 has its own menu and any other id gets the second one; the
// handlers pass just 1 and 2.
void MenuActive::openDailyQuest(int questId) {
    get<DailyQuest>().questId = questId;
    dailyMissionLaunch(scene(), questId).clearTroops();
    open(questId == 1 ? MenuId::MENU_DAILY_MISSION : MenuId::MENU_DAILY_2);
}

void MenuActive::tutorialBrowser() {
    get<ErrorMenu>().openPage("Whitepaper", get<Settings>().whitepaperLink);
}

} // namespace orvanta
