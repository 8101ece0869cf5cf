#pragma once

#include "city/building_rules.h"
#include "engine/component.h"

namespace orvanta {

/// What the upgrade panel and the info panel share: the selected building's picture and its level table.
class BuildingPanel : public Component {
public:
    using Component::Component;

    Image image{this, "image"};
    Label CurrentLevel{this, "CurrentLevel"};
    List<Label> NextLevel{this, "NextLevel", 3};

protected:
    int selectedKind() const;
    /// Null until a building has been tapped.
    const BuildingData* selectedBuilding() const;
    void drawLevels(const BuildingData& building, LevelTable table);
};

} // namespace orvanta
