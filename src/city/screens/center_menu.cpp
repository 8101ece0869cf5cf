/*
 * Builds a button for each entry in a table of menus, then shows those that suit the selected
 * building. Button and table entry share an index, so their order must stay the same.
 */
#include "city/screens/center_menu.h"

#include "city/building_rules.h"
#include "engine/lookup.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/menu_management.h"

namespace orvanta {
namespace {

struct Action {
    int menuId;
    std::optional<int> onlyFor;
};

constexpr auto actions = std::to_array<Action>({
    {MenuId::MENU_BUILDING_UPGRADE, {}},
    {MenuId::MENU_BUILDING_INFO, {}},
    {MenuId::MENU_BUILDING_TRAINING, BuildingKind::BARRACKS},
    {MenuId::MENU_BUILDING_RESEARCH, BuildingKind::RESEARCH},
});

} // namespace

CenterMenu::CenterMenu(Node& parent) : Component(parent, "CenterMenu"), ButtonsCenter(this, "ButtonsCenter") {
    for (const Action& action : actions) {
        ButtonsCenter.add().onClick = [this, action] { get<MenuActive>().open(action.menuId); };
    }
}

void CenterMenu::update() {
    const int kind = get<menuManagement>().currentBuildingSelected;
    const BuildingFacts* facts = elementAt(buildingFacts, kind);
    BuildingName.setText(facts ? facts->buildingText : "");
    for (int button = 0; button < ButtonsCenter.size(); ++button) {
        // An empty onlyFor falls back to the current kind and so matches any building. For the
        // Barracks, upgrade, information and training show, while research stays hidden.
        ButtonsCenter[button].setActive(facts && actions[button].onlyFor.value_or(kind) == kind);
    }
}

} // namespace orvanta
