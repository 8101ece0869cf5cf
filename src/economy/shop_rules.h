#pragma once

// What the shop asks, in whole gold. The prices of powers are in collection/item_rules.h.

#include "collection/item_rules.h"

namespace orvanta {

/// By `ChestRarity`.
inline constexpr std::array<int, ChestRarity::COUNT> costChests{500, 1000, 2500, 5000, 10000};
/// By `ItemRarity`.
inline constexpr std::array<int, ItemRarity::COUNT> costToken{50, 150, 300};
inline constexpr int battlePassCost = 15000;

inline constexpr int premiumFeatureCost = 700;
inline constexpr std::chrono::hours premiumFeatureDuration{72};

/// Why a lottery ticket cannot be bought with that many left, in all and for the player; empty when it can.
constexpr std::string_view ticketRefusal(int totalRemaining, int userRemaining) {
    if (totalRemaining <= 0) return "Sold out this week";
    return userRemaining <= 0 ? "Weekly limit reached" : "";
}

} // namespace orvanta
