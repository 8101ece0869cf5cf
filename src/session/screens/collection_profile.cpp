/*
 * Shows a page of trophies or a page of stickers, as firstMenu says, and fills only the current
 * one from the inventory. Closing sets firstMenu back, so the next opening starts with the
 * trophies.
 */
#include "session/screens/collection_profile.h"

#include "collection/inventory.h"
#include "engine/lookup.h"

namespace orvanta {

CollectionProfile::CollectionProfile(Panel& panel)
    : Component(panel, "CollectionProfile"), collectionPanel(panel) {
    expose("nextPage", &CollectionProfile::nextPage);
    expose("prevPage", &CollectionProfile::prevPage);
    expose("close", &CollectionProfile::close);
}

void CollectionProfile::update() {
    collectionPanel_1.setActive(firstMenu);
    collectionPanel_2.setActive(!firstMenu);

    const auto& inventory = get<Inventory>();
    if (firstMenu) return showSeasonTrophies(inventory.totalTrophies, seasonTrophies);
    showSeasonStickers(inventory.totalStickers, seasonStickers);
    for (const Stickers& sticker : inventory.totalStickers) {
        // The first sticker name stands at index 0, which showSeasonStickers passes over, so its
        // slot is shown here.
        if (sticker.StickerName == stickerNames.front()) hallowenSticker.show();
    }
}

void CollectionProfile::close() {
    firstMenu = true;
    collectionPanel.hide();
}

} // namespace orvanta
