#pragma once

// What the town needs of the barracks while it catches up.

#include "city/training_rules.h"

namespace orvanta {

/// Sets the cost and the time of one troop from the town's bonuses.
void priceTroops(TotalPlayerDataJson& state);

/// The slots that are open at the moment up to which the town has been caught up.
SlotSet openSlots(const TotalPlayerDataJson& state);

/// Whether one of the slots has work, and the town has room for it.
bool trainingUnderWay(const TotalPlayerDataJson& state, SlotSet slots);

} // namespace orvanta
