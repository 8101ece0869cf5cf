/*
 * Works out how many Ozmar slots are open and what their contents add. The slots are parallel
 * lists, which slotAt and fillSlot read and write as one record; summarizeSlots reads through
 * slotAt and totals kinds, civilisations and gold for the open ones.
 */
#include "collection/ozmar_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

namespace orvanta {

int openOzmarSlots(int playerLevel, int researchedSlots) {
    constexpr std::array openingLevels{1, 10, 20, 30};
    const auto byLevel =
        std::ranges::count_if(openingLevels, [&](int level) { return playerLevel >= level; });
    // Level 20 opens three slots. Research adds at most two, so the total never passes
    // ozmarSlotCount: 4 + 2 = 6.
    return static_cast<int>(byLevel) + std::clamp(researchedSlots, 0, 2);
}

int ozmarGoldBonus(int rarity, int level) {
    constexpr std::int64_t percentPerLevel = 5;
    return saturate(level * percentPerLevel + valueAt(rarities, rarity).goldBonus);
}

int ozmarPassive(int kind, int rarity, int passiveIncreaseBonus) {
    const int base = valueAt(ozmarKinds, kind).passivePercent;
    // The second bonus applies to the value already raised by rarity, so the two compound.
    return withBonus(withBonus(base, valueAt(rarities, rarity).passiveMultiplier), passiveIncreaseBonus);
}

SlottedOzmar slotAt(const OzmarsSelectedData& data, int slot) {
    const SlottedOzmar empty;
    return {valueAt(data.NameSelected, slot), valueAt(data.IDSelected, slot, empty.id),
            valueAt(data.RaritySelected, slot), valueAt(data.LevelSelected, slot, empty.level)};
}

void fillSlot(OzmarsSelectedData& data, int slot, const SlottedOzmar& ozmar) {
    // Unlike slotAt, this throws when a list is too short for the slot.
    data.NameSelected.at(slot) = ozmar.name;
    data.IDSelected.at(slot) = ozmar.id;
    data.RaritySelected.at(slot) = ozmar.rarity;
    data.LevelSelected.at(slot) = ozmar.level;
}

SlotSummary summarizeSlots(const OzmarsSelectedData& data, int openSlots) {
    SlotSummary summary;
    for (int slot = 0; slot < std::min(openSlots, ozmarSlotCount); ++slot) {
        const SlottedOzmar ozmar = slotAt(data, slot);
        const int kind = ozmarKindOf(ozmar.name);
        // An empty or unknown name leaves the slot vacant and uncounted.
        if (kind < 0) continue;
        const int rarity = rarityCode(ozmar.rarity);
        summary.currentOzmarsSelected[slot] = kind;
        summary.currentRarity[slot] = rarity;
        summary.bonusGold[slot] = ozmarGoldBonus(rarity, parseInt(ozmar.level).value_or(0));
        ++summary.quantityOzmars[kind];
        ++summary.currentCivTotal[ozmarKinds[kind].civilization - 1];
    }
    return summary;
}

} // namespace orvanta
