#include "backend/collection/endpoints.h"

#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "collection/collection_functions.h"

namespace orvanta {

void addCollectionEndpoints(Rulebook& rulebook) {
    // The ledger is at hand and the bonuses are added up around every call, so these three are one.
    rulebook.add<remote::UpdateInventory>(inventoryOf);
    rulebook.add<remote::UpdateInventoryBonus>(inventoryOf);
    rulebook.add<remote::UpdateInventoryData>([](Call& call) { return std::optional{inventoryOf(call)}; });
    rulebook.add<remote::GetDigitalInventory>([](Call& call) { return itemsOf(call); });

    addOzmars(rulebook);
    addKeepsakes(rulebook);
    addBoostTokens(rulebook);
    addPowers(rulebook);
    addChests(rulebook);
    addSupplies(rulebook);
    addBlends(rulebook);
    addItemBlends(rulebook);
}

} // namespace orvanta
