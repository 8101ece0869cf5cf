/*
 * Keeps the slot summary in step with the snapshot: each update works out the open slots, copies
 * current levels from the inventory and sums up again. The two calls only pass a request to
 * CloudApi.
 */
#include "collection/ozmars.h"

#include "city/research.h"
#include "collection/collection_functions.h"
#include "collection/inventory.h"
#include "engine/lookup.h"
#include "session/cloud_api.h"
#include "session/player.h"

namespace orvanta {

Task<bool> Ozmars::selectOzmar(const OzmarsSelectedData& wanted) {
    return get<CloudApi>().callForSnapshot<remote::SelectOzmar>(wanted);
}

Task<> Ozmars::removeOzmar(int position) {
    co_await get<CloudApi>().callForSnapshot<remote::RemoveOzmar>(position);
}

void Ozmars::update() {
    slotsOzmarsUnlocked =
        openOzmarSlots(get<Player>().GamePlayerData.CurrentLevel, get<Research>().ozmarSlotsUnlocked);
    // Must come before the summary, whose gold bonus is taken from LevelSelected.
    refreshLevels();
    static_cast<SlotSummary&>(*this) = summarizeSlots(GameOzmarsData, slotsOzmarsUnlocked);
}

void Ozmars::refreshLevels() {
    for (int slot = 0; slot < slotsOzmarsUnlocked; ++slot) {
        const OzmarsInv* ozmar = get<Inventory>().findOzmar(valueAt(GameOzmarsData.IDSelected, slot));
        std::string* level = elementAt(GameOzmarsData.LevelSelected, slot);
        // An Ozmar that the inventory does not list keeps the level already in the slot.
        if (ozmar && level) *level = ozmar->OzmarsLevel;
    }
}

} // namespace orvanta
