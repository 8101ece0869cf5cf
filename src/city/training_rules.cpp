#include "city/training_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

#include <algorithm>

namespace orvanta {

std::string troopPicture(int index) {
    return elementAt(troopNames, index) ? "troop/" + std::to_string(index + 1) : "";
}

TroopAllowance troopAllowance(const std::vector<Troops>& owned) {
    constexpr int militiaSlots = 5;
    TroopAllowance allowance{militiaSlots};
    for (const Troops& troop : owned) {
        if (const int index = indexOf(troopNames, troop.TroopsInventory); index > 0) ++allowance[index];
    }
    return allowance;
}

int countTroops(const std::vector<int>& byType) {
    std::int64_t total = 0;
    for (int index = 0; index < troopTypeCount; ++index) total += valueAt(byType, index);
    return saturate(total);
}

int openTrainingSlots(int barracksLevel, int researchedSlots, bool premium) {
    constexpr std::array openingLevels{1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 35};
    constexpr int premiumSlots = 2;
    const auto byLevel =
        std::ranges::count_if(openingLevels, [&](int level) { return barracksLevel >= level; });
    const int slots =
        static_cast<int>(byLevel) + std::clamp(researchedSlots, 0, 2) + (premium ? premiumSlots : 0);
    return std::min(slots, trainingSlotCount);
}

} // namespace orvanta
