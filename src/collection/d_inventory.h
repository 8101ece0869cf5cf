#pragma once

#include "collection/item_records.h"
#include "collection/item_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The player's off-chain items. Only replies change them, and a position holds only until the next one.
class DInventory : public Component, public ItemRarity {
public:
    explicit DInventory(Node& parent) : Component(parent, "DInventory") {}

    Task<> getDInventory();
    /// Replaces all five lists. A call that gave no record leaves them as they are.
    void reloadDInventory(std::optional<DInventoryData> objResult);

    std::vector<DResources> TotalDResources;
    std::vector<DChests> TotalDChest;
    std::vector<DTokens> TotalDToken;
    std::vector<DPowers> TotalDPowers;
    std::vector<DExp> TotalDExp;
};

} // namespace orvanta
