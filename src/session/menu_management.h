#pragma once

#include "city/building_rules.h"
#include "engine/component.h"
#include "session/layout.h"
#include "session/menu_id.h"

namespace orvanta {

/// Serves the requests in `MenuActive`: shows and hides the menus' panels, and finds the way back.
class menuManagement : public Component, public MenuId {
public:
    explicit menuManagement(Node& parent) : Component(parent, "menuManagement") {}

    /// The building that was tapped last.
    int currentBuildingSelected = BuildingKind::NONE;
    /// Keeps the town from being tapped although no menu is selected, as during the choice of a card.
    bool disableBuildingsButtons = false;

    /// The tap areas of the town's buildings, by kind.
    List<Button> BuildingsImage{this, "BuildingsImage", BuildingKind::TOTAL_BUILDINGS};

private:
    void update() override;
    void openSelected();
    void closeSelected();
    /// The menu to go back to, or TOWN.
    int parentOf(int closed);
    int openerOfPicker();
    void hideMenu(int id);
    /// The menu whose panel was shown last among those still shown, or TOWN.
    int topmostMenu();
};

} // namespace orvanta
