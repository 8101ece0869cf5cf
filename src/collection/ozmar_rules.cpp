#include "collection/ozmar_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

namespace orvanta {

int openOzmarSlots(int playerLevel, int researchedSlots) {
    constexpr std::array openingLevels{1, 10, 20, 30};
    const auto byLevel =
        std::ranges::count_if(openingLevels, [&](int level) { return playerLevel >= level; });
    return static_cast<int>(byLevel) + std::clamp(researchedSlots, 0, 2);
}

int ozmarGoldBonus(int rarity, int level) {
    constexpr std::int64_t percentPerLevel = 5;
    return saturate(level * percentPerLevel + valueAt(rarities, rarity).goldBonus);
}

int ozmarPassive(int kind, int rarity, int passiveIncreaseBonus) {
    const int base = valueAt(ozmarKinds, kind).passivePercent;
    return withBonus(withBonus(base, valueAt(rarities, rarity).passiveMultiplier), passiveIncreaseBonus);
}

} // namespace orvanta
