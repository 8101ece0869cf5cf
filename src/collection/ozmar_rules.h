#pragma once

#include "collection/inventory_rules.h"

namespace orvanta {

inline constexpr int ozmarSlotCount = 6;
inline constexpr int mostOzmarsOfAKind = 2;
/// So many slotted Ozmars of one civilisation make a set.
inline constexpr int ozmarSetSize = 3;
inline constexpr int ozmarSetBonus = 10;

/// Slots open with the player's level and with the two slot researches.
int openOzmarSlots(int playerLevel, int researchedSlots);

/// Percent of mission gold that a slotted Ozmar adds.
int ozmarGoldBonus(int rarity, int level);

/// Percent that a slotted Ozmar adds to the bonus of its kind.
int ozmarPassive(int kind, int rarity, int passiveIncreaseBonus);

} // namespace orvanta
