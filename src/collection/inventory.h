#pragma once

#include "collection/inventory_records.h"
#include "collection/inventory_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The player's collectibles, as the last reply listed them, and the free hero.
class Inventory : public Component {
public:
    explicit Inventory(Node& parent) : Component(parent, "Inventory") {}

    void loadLevels() { expLevel = experienceThresholds(); }

    /// Shortens the lock on a new Ozmar or hero; the tab says which of the two it is.
    Task<> ReduceTimeReceived(std::string idNFT, int currentMenuInventory);

    /// Null for an id that the player does not hold.
    const OzmarsInv* findOzmar(std::string_view id) const;
    /// Null for the free hero too.
    const Heroes* findHero(std::string_view id) const;
    /// Whether the hero, which may be the free one, is on a mission.
    bool isAway(std::string_view heroId) const;

    std::vector<OzmarsInv> totalOzmars;
    std::vector<Heroes> totalHeroes;
    std::vector<Troops> totalTroops;
    std::vector<Stickers> totalStickers;
    std::vector<Trophies> totalTrophies;
    orvanta::FreeHeroe FreeHeroe;
    ExperienceTable expLevel{};
    /// Asks for the troop collectibles to be counted again.
    bool loadedInv = false;

private:
    void update() override;
};

} // namespace orvanta
