/*
 * Serves the requests that MenuActive holds by showing and hiding panels, once per update.
 * MenuSelected is both input and result: a request names a menu there, and serving it leaves the
 * menu that is now in front, or TOWN. Closing looks for the menu that the closed one was opened
 * from, and falls back to the shown panel that came last.
 */
#include "session/menu_management.h"

#include "collection/screens/inventory_select.h"
#include "missions/daily_quest.h"
#include "missions/screens/mission_complete.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/player.h"

namespace orvanta {

void menuManagement::update() {
    auto& request = get<MenuActive>();
    // Each flag is lowered as it is read, so a request is served once. Opening goes first: with
    // both flags up in one frame, the selected menu is shown and then closed again.
    if (std::exchange(request.FlagOpened, false)) openSelected();
    if (std::exchange(request.FlagClosed, false)) closeSelected();

    const bool inTown = request.MenuSelected == TOWN && !disableBuildingsButtons;
    for (Button& building : BuildingsImage) building.setActive(inTown);
    get<Player>().expSlider.setActive(inTown);
}

void menuManagement::openSelected() {
    int& selected = get<MenuActive>().MenuSelected;
    Panel* panel = get<Layout>().findMenu(selected);
    if (!panel) {
        // No panel has this id, so the selection returns to one that is shown and can still be
        // closed, or to TOWN.
        selected = topmostMenu();
        return;
    }
    panel->showOnTop();
    if (selected != MENU_MISSION_COMPLETE) return;
    for (const int id : {MENU_SELECT_MISSION, MENU_MISSION_LAUNCH, MENU_STAGE, MENU_MISSIONS_INFO})
        hideMenu(id);
}

void menuManagement::closeSelected() {
    int& selected = get<MenuActive>().MenuSelected;
    if (!get<Layout>().findMenu(selected)) return;
    log().info("MenuActive.MenuSelected: {}", selected);
    hideMenu(selected);

    // A panel that is still shown must be the selected one, or nothing could close it any more.
    const Panel* parent = get<Layout>().findMenu(selected = parentOf(selected));
    if (!parent || !parent->active()) selected = topmostMenu();

    // Overrides the way back found above; lowered here so that the stage menu opens for one close
    // only.
    if (std::exchange(get<Mission_Complete>().nextStage, false)) {
        selected = MENU_STAGE;
        openSelected();
    }
    log().info("MenuActive.MenuSelected3: {}", selected);
}

int menuManagement::parentOf(int closed) {
    switch (closed) {
    case MENU_SELECT_MISSION:
        return MENU_STAGE;
    case MENU_MISSION_LAUNCH:
        return MENU_SELECT_MISSION;
    case MENU_BUILDING_RESEARCH_LOCKED:
    case MENU_BUILDING_RESEARCH_COST:
    case MENU_BUILDING_RESEARCH_INFO:
        return MENU_BUILDING_RESEARCH;
    case MENU_INVENTORY:
        return openerOfPicker();
    default:
        return TOWN;
    }
}

int menuManagement::openerOfPicker() {
    auto& picker = get<InventorySelect>();
    switch (picker.lastInventory) {
    case InventorySelect::OZMARS:
        // The flag is spent on this one return; left up, it would send the next close to the
        // upgrade menu too.
        return std::exchange(picker.ozmarBuildingMenu, false) ? MENU_BUILDING_UPGRADE : MENU_OZMARS_SELECT;
    case InventorySelect::HEROES:
        if (picker.isDaily) return get<DailyQuest>().questId == 1 ? MENU_DAILY_MISSION : MENU_DAILY_2;
        return std::exchange(picker.defenseMenu, false) ? MENU_DEFENSE : MENU_MISSION_LAUNCH;
    case InventorySelect::EXP_MENU:
        log().info("MenuActive.MenuSelected2: {}", int{MENU_CONSUMABLE_SELECT});
        return MENU_CONSUMABLE_SELECT;
    default:
        return TOWN;
    }
}

void menuManagement::hideMenu(int id) {
    if (Panel* panel = get<Layout>().findMenu(id)) panel->hide();
}

int menuManagement::topmostMenu() {
    int topmost = TOWN;
    int latest = 0;
    for (const auto& [id, panel] : get<Layout>().menus()) {
        // With orders 3, 7 and 5 the panel of order 7 wins; hidden panels do not count.
        if (!panel.active() || panel.state().order < latest) continue;
        topmost = id;
        latest = panel.state().order;
    }
    return topmost;
}

} // namespace orvanta
