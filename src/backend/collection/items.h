#pragma once

#include "backend/call.h"
#include "collection/item_records.h"

namespace orvanta {

/// The caller's off-chain items, oldest first.
DInventoryData& itemsOf(Call& call);
std::string itemsReply(Call& call);

// Each adds one item and returns it. The numbers are those of collection/item_rules.h; any other
// refuses the call.
DResources grantResourcePack(Call& call, int packKind, int quantity);
DChests grantChest(Call& call, int chestRarity);
DTokens grantToken(Call& call, int itemRarity);
DPowers grantPower(Call& call, int powerKind, int itemRarity);
DExp grantExperienceItem(Call& call, int experience);

/// Troops that join the town at once, whatever its population. The type is an index into `troopNames`.
void grantTroops(Call& call, int type, int count);

} // namespace orvanta
