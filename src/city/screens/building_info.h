#pragma once

#include "city/screens/building_panel.h"

namespace orvanta {

/// The selected building's picture, with its effect at this level and the next three.
class BuildingInfo : public BuildingPanel {
public:
    explicit BuildingInfo(Node& parent) : BuildingPanel(parent, "BuildingInfo") {}

private:
    void update() override {
        if (const BuildingData* building = selectedBuilding()) drawLevels(*building, LevelTable::InfoPanel);
    }
};

} // namespace orvanta
