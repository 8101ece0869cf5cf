#pragma once

// What the chests hold, for the back end to draw from and the shop to describe.

#include "collection/inventory_rules.h"
#include "collection/item_rules.h"

namespace orvanta {

struct ChestPrize {
    enum : int { RESOURCES, EXPERIENCE, GOLD, MILITIA, TOKEN, POWER, STICKER, TROOPS, HERO, OZMAR, COUNT };
};

struct ChestPlan {
    int rewards;
    /// Multiplies the amounts of resources, experience, gold and militia.
    int scale;
    /// The highest `ItemRarity` of its tokens and powers.
    int bestItem;
    /// The highest `AssetRarity` of its heroes and Ozmars.
    int bestCollectible;
    /// The chance of each `ChestPrize`, in percent, for every one of its rewards.
    std::array<int, ChestPrize::COUNT> chances;
};

/// By `ChestRarity`.
inline constexpr std::array<ChestPlan, ChestRarity::COUNT> chestPlans{{
    {3, 1, ItemRarity::RARE, AssetRarity::COMMON, {35, 20, 15, 10, 12, 8, 0, 0, 0, 0}},
    {3, 2, ItemRarity::EPIC, AssetRarity::COMMON, {28, 20, 12, 10, 13, 11, 2, 4, 0, 0}},
    {4, 4, ItemRarity::EPIC, AssetRarity::UNCOMMON, {22, 18, 10, 8, 12, 12, 4, 6, 4, 4}},
    {5, 7, ItemRarity::LEGEND, AssetRarity::RARE, {17, 16, 10, 6, 11, 13, 5, 8, 7, 7}},
    {6, 12, ItemRarity::LEGEND, AssetRarity::EPIC, {12, 14, 10, 4, 10, 14, 6, 8, 11, 11}},
}};

} // namespace orvanta
