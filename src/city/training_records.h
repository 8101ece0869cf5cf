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

} // namespace orvanta
