#pragma once

#include "backend/call.h"
#include "collection/item_records.h"
#include "engine/numbers.h"

namespace orvanta {

struct ChestPlan;

/// The caller's off-chain items, oldest first.
DInventoryData& itemsOf(Call& call);
std::string itemsReply(Call& call);

/// Removes the item at a position that a request gave as text, and returns it. Any other text refuses the
/// call.
template <class Item>
Item takeItem(std::vector<Item>& items, std::string_view position) {
    const int index = parseInt(position).value_or(-1);
    require(index >= 0 && index < std::ssize(items), "You do not have that item.", Refusal::NotFound);
    Item item = std::move(items[index]);
    items.erase(items.begin() + index);
    return item;
}

// Each adds one item and returns it. The numbers are those of collection/item_rules.h; any other
// refuses the call.
DResources grantResourcePack(Call& call, int packKind, int quantity);
DChests grantChest(Call& call, int chestRarity);
/// Draws a chest's rewards by its plan and grants each.
ChestRewards openChest(Call& call, const ChestPlan& plan);
DTokens grantToken(Call& call, int itemRarity);
DPowers grantPower(Call& call, int powerKind, int itemRarity);
DExp grantExperienceItem(Call& call, int experience);

/// Troops that join the town at once, whatever its population. The type is an index into `troopNames`.
void grantTroops(Call& call, int type, int count);

} // namespace orvanta
