/*
 * Buys powers, passing the reply to DInventory, and counts the running ones down in each update.
 */
#include "collection/powers.h"

#include "collection/collection_functions.h"
#include "collection/d_inventory.h"
#include "collection/screens/consumibles.h"
#include "engine/lookup.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> Powers::buyPower(DPowers power) {
    get<DInventory>().reloadDInventory(co_await get<CloudApi>().CallWithUpdate<remote::BuyPowers>(power));
}

void Powers::closeReplace() {
    get<Consumibles>().closeReplace();
}

void Powers::startPowerTime() {
    for (int kind = 0; kind < TOTAL_POWERS; ++kind) {
        // Points into GamePowersData, so that STOPPED below is stored there and later updates skip
        // the power. Null when the list is too short.
        int* status = elementAt(GamePowersData.PowerTypeStatus, kind);
        if (!status || *status != MissionStatus::RUNNING) continue;
        // A power whose end is exactly now counts as ended.
        if (const Instant end = valueAt(GamePowersData.RemainingTime, kind); end > now()) {
            remainingSecPower[kind] = secondsBetween(now(), end);
        } else {
            *status = MissionStatus::STOPPED;
        }
    }
}

} // namespace orvanta
