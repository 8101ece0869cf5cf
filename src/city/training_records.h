#pragma once

#include "engine/json.h"

namespace orvanta {

/// The barracks queue as the game uploads it, one entry a slot.
struct trainingTroops {
    std::vector<int> currentTroopsSlot;
    std::vector<int> quantityTroops;
    std::vector<int> remainingTime;
};
ORVANTA_RECORD(trainingTroops, currentTroopsSlot, quantityTroops, remainingTime)

/// The militia on offer this week.
struct BlackMarketData {
    /// The date of the week's Monday, as "2025-12-29".
    std::string CurrentWeek;
    bool isClaimed = false;
    int QuantityTroops = 0;
};
ORVANTA_RECORD(BlackMarketData, CurrentWeek, isClaimed, QuantityTroops)

} // namespace orvanta
