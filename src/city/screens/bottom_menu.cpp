/*
 * Connects a building's image in the town to the upgrade panel.
 */
#include "city/screens/bottom_menu.h"

#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/menu_management.h"

namespace orvanta {

bottomMenu::bottomMenu(Scene& scene, int kind) : currentType(kind), scene_(scene) {
    // The handler keeps `this`, so the object must outlive the image's use of it.
    scene.get<menuManagement>().BuildingsImage[kind].onClick = [this] { tap(); };
}

void bottomMenu::tap() {
    // Set before the panel opens, because the panel reads it to find its building.
    scene_.get<menuManagement>().currentBuildingSelected = currentType;
    scene_.get<MenuActive>().open(MenuId::MENU_BUILDING_UPGRADE);
}

} // namespace orvanta
