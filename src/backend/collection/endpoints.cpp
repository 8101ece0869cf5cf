#include "backend/collection/endpoints.h"

#include "backend/collection/assets.h"
#include "backend/collection/items.h"

namespace orvanta {

void addCollectionEndpoints(Rulebook& rulebook) {
    // The ledger is at hand and the bonuses are added up around every call, so these three are one.
    for (const char* name : {"UpdateInventory", "UpdateInventoryBonus", "UpdateInventoryData"}) {
        rulebook.endpoints[name] = inventoryReply;
    }
    rulebook.endpoints["GetDigitalInventory"] = itemsReply;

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
