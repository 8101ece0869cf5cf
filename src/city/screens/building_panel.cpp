/*
 * Finds the building that `menuManagement` holds as selected and draws it for the panels that
 * derive from this one.
 */
#include "city/screens/building_panel.h"

#include "city/buildings.h"
#include "session/menu_management.h"

namespace orvanta {

int BuildingPanel::selectedKind() const {
    return get<menuManagement>().currentBuildingSelected;
}

const BuildingData* BuildingPanel::selectedBuilding() const {
    return get<Buildings>().building(selectedKind());
}

void BuildingPanel::drawLevels(const BuildingData& building, LevelTable table) {
    image.setPicture(fmt::format("building/{}", selectedKind()));
    const auto rows = levelRows(selectedKind(), building.BuildingLevel, table);
    CurrentLevel.setText(rows.front());
    // Row 0 is the current level, so the three labels take rows 1 to 3, and `levelRows` must
    // return at least four.
    for (int next = 0; next < NextLevel.size(); ++next) NextLevel[next].setText(rows[next + 1]);
}

} // namespace orvanta
