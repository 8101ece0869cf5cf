#pragma once

#include "collection/inventory_rules.h"

namespace orvanta {

inline constexpr int ozmarSlotCount = 6;
inline constexpr int mostOzmarsOfAKind = 2;
/// So many slotted Ozmars of one civilisation make a set.
inline constexpr int ozmarSetSize = 3;
inline constexpr int ozmarSetBonus = 10;

/// Slots open with the player's level and with the two slot researches.
int openOzmarSlots(int playerLevel, int researchedSlots);

/// Percent of mission gold that a slotted Ozmar adds.
int ozmarGoldBonus(int rarity, int level);

/// Percent that a slotted Ozmar adds to the bonus of its kind.
int ozmarPassive(int kind, int rarity, int passiveIncreaseBonus);

/// One slot of an `OzmarsSelectedData`; empty by default.
struct SlottedOzmar {
    std::string name;
    std::string id = "0";
    std::string rarity;
    std::string level = "0";
};

SlottedOzmar slotAt(const OzmarsSelectedData& data, int slot);
void fillSlot(OzmarsSelectedData& data, int slot, const SlottedOzmar& ozmar);

/// What the open slots hold. A closed slot counts as empty.
struct SlotSummary {
    using PerSlot = std::array<int, ozmarSlotCount>;
    static constexpr int vacant = OzmarKind::NONE;

    /// The `OzmarKind` in each slot.
    PerSlot currentOzmarsSelected{vacant, vacant, vacant, vacant, vacant, vacant};
    PerSlot currentRarity = currentOzmarsSelected;
    PerSlot bonusGold{};
    /// By kind.
    std::array<int, OzmarKind::COUNT> quantityOzmars{};
    /// By civilisation code minus 1.
    std::array<int, civilizationNames.size()> currentCivTotal{};
};

SlotSummary summarizeSlots(const OzmarsSelectedData& data, int openSlots);

} // namespace orvanta
