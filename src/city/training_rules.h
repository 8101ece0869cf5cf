#pragma once

#include "collection/inventory_records.h"

#include <array>
#include <string>
#include <string_view>

namespace orvanta {

/// Slots and pictures number the troop types from 1; every array by type starts at 0, the militia.
inline constexpr std::array<std::string_view, 10> troopNames{"Militia", "Hoplite", "Mercenary", "Berserk",
                                                             "Archer",  "Lancer",  "Hunter",    "Minotaur",
                                                             "Sebau",   "Jotunn"};

inline constexpr int troopTypeCount = troopNames.size();
inline constexpr int trainingSlotCount = 16;
/// A slot with this quantity trains without end.
inline constexpr int endlessTraining = 9999;

/// For an index into `troopNames`; empty for any other.
std::string troopPicture(int index);

using TroopAllowance = std::array<int, troopTypeCount>;

/// How many slots may train each type at once: five for the militia, and one for each troop collectible.
TroopAllowance troopAllowance(const std::vector<Troops>& owned);

/// The sum over the ten types.
int countTroops(const std::vector<int>& byType);

int openTrainingSlots(int barracksLevel, int researchedSlots, bool premium);

} // namespace orvanta
