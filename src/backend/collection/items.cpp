/*
 * Keeps the player's items in one ItemBook record and is where new ones are made. The grant
 * functions check their numbers, append to the matching list and number the item from a counter
 * that the lists share. Callers elsewhere remove items through the reference from itemsOf. Troops
 * are the exception: grantTroops adds to the town's training data and makes no item.
 */
#include "backend/collection/items.h"

#include "backend/town.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

struct ItemBook {
    static constexpr std::string_view documentName = "items";
    DInventoryData items;
    std::int64_t lastId = 0;
};
ORVANTA_RECORD(ItemBook, items, lastId)

std::string newItemId(Call& call) {
    // The counter is stored with the items and only goes up, so the first id is "1" and the id of
    // a spent item is not given out again.
    return std::to_string(++call.own<ItemBook>().lastId);
}

void requireKind(int kind, int count) {
    require(kind >= 0 && kind < count, "There is no such item.", Refusal::BadRequest);
}

void requireAmount(int amount) {
    require(amount > 0, "An item cannot be empty.", Refusal::BadRequest);
}

} // namespace

DInventoryData& itemsOf(Call& call) {
    return call.own<ItemBook>().items;
}

std::string itemsReply(Call& call) {
    return toJson(itemsOf(call));
}

DResources grantResourcePack(Call& call, int packKind, int quantity) {
    requireKind(packKind, PackKind::COUNT);
    requireAmount(quantity);
    // Appending keeps the list oldest first, which blending relies on. The return is a copy, so it
    // outlives later changes to the list.
    return itemsOf(call).TotalDResources.emplace_back(packKind, quantity, newItemId(call));
}

DChests grantChest(Call& call, int chestRarity) {
    requireKind(chestRarity, ChestRarity::COUNT);
    return itemsOf(call).TotalDChests.emplace_back(chestRarity, newItemId(call));
}

DTokens grantToken(Call& call, int itemRarity) {
    requireKind(itemRarity, ItemRarity::COUNT);
    return itemsOf(call).TotalDTokens.emplace_back(itemRarity, newItemId(call));
}

DPowers grantPower(Call& call, int powerKind, int itemRarity) {
    requireKind(powerKind, PowerKind::TOTAL_POWERS);
    requireKind(itemRarity, ItemRarity::COUNT);
    return itemsOf(call).TotalDPowers.emplace_back(powerKind, itemRarity, newItemId(call));
}

DExp grantExperienceItem(Call& call, int experience) {
    requireAmount(experience);
    return itemsOf(call).TotalDExp.emplace_back(experience, newItemId(call));
}

void grantTroops(Call& call, int type, int count) {
    TrainingData& training = town(call).Training;
    int* owned = elementAt(training.TotalTypeTroops, type);
    // Unlike an item's amount, a count of zero is accepted here and changes nothing.
    require(owned != nullptr && count >= 0, "There are no such troops.", Refusal::BadRequest);
    *owned = saturate(std::int64_t{*owned} + count);
    // The total per type and the number in the city rise together. Both sums are made in 64 bits
    // and then limited to what an int holds, so a huge grant stops at the maximum instead of
    // wrapping.
    training.TroopsInCity = saturate(std::int64_t{training.TroopsInCity} + count);
}

} // namespace orvanta
