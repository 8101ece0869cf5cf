#pragma once

#include "collection/blend_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The one screen for browsing and picking Ozmars and heroes. Whoever opens it sets the mode and the tab
/// first, and navigation finds the way back by them.
class InventorySelect : public Component, public InventoryTab {
public:
    explicit InventorySelect(Node& parent) : Component(parent, "InventorySelect") {}

    int currentMenuInventory = OZMARS;
    /// The tab that the cards were built for; 0 has them built again.
    int lastMenuInventory = 0;
    /// The tab that the picker was left from, or 0 to return to the town.
    int lastInventory = 0;

    /// Just browsing. With no mode at all, a pick fills an Ozmar slot or leads a mission.
    bool generalMenu = true;
    bool blendMenu = false;
    bool ozmarBuildingMenu = false;
    bool defenseMenu = false;
    bool expMenu = false;
    bool isDaily = false;

    /// The position of the experience item that looks for its target.
    int indexObj = 0;

    // Kinds and rarities count from 1 here; 0 lets all through.
    int typeFilter = 0;
    int rarityFilter = 0;

    int typeBlendMenu = 0;
    int rarityBlendMenu = 0;
    int costBlend = 0;
};

} // namespace orvanta
