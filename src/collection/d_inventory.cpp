/*
 * Fetches the player's off-chain items and moves each list of the reply into the component, in
 * place of what it held.
 */
#include "collection/d_inventory.h"

#include "collection/collection_functions.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> DInventory::getDInventory() {
    reloadDInventory(co_await get<CloudApi>().CallWithUpdate<remote::GetDigitalInventory>());
}

void DInventory::reloadDInventory(std::optional<DInventoryData> objResult) {
    // A call that failed leaves nothing to move from, so the lists must not be touched.
    if (!objResult) return;
    TotalDResources = std::move(objResult->TotalDResources);
    TotalDChest = std::move(objResult->TotalDChests);
    TotalDToken = std::move(objResult->TotalDTokens);
    TotalDPowers = std::move(objResult->TotalDPowers);
    TotalDExp = std::move(objResult->TotalDExp);
}

} // namespace orvanta
