#pragma once

#include "engine/json.h"

namespace orvanta {

/// Asks the back end to verify the burn of three collectibles.
struct BurnInput {
    std::string transactionID;
    /// The kind, counted from 1.
    int typeNFT = 0;
    /// The rarity to reach: 1 turns Common into Uncommon.
    int rarityNFT = 0;
    /// An `InventoryTab`.
    int typeOzmarHero = 0;
};
ORVANTA_RECORD(BurnInput, transactionID, typeNFT, rarityNFT, typeOzmarHero)

/// Asks the back end to merge off-chain items.
struct BlendItemsData {
    int rarityItems = 0;
    /// A `BlendItemKind`.
    int typeItem = 0;
    int typePower = 0;
    /// Positions in the list of experience items.
    std::vector<int> selectedExp;
};
ORVANTA_RECORD(BlendItemsData, rarityItems, typeItem, typePower, selectedExp)

} // namespace orvanta
