#pragma once

#include "collection/inventory_records.h"
#include "session/snapshot_records.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// Slots and pictures number the troop types from 1; every array by type starts at 0, the militia.
inline constexpr std::array<std::string_view, 10> troopNames{"Militia", "Hoplite", "Mercenary", "Berserk",
                                                             "Archer",  "Lancer",  "Hunter",    "Minotaur",
                                                             "Sebau",   "Jotunn"};

inline constexpr int troopTypeCount = troopNames.size();
/// Minotaur, Sebau and Jotunn close the list. They alone are paid in wood as well.
inline constexpr int firstMythType = 7;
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
/// The level at which the Barracks alone opens a slot, counted from 0. None for a slot beyond its own.
std::optional<int> barracksLevelForSlot(int slot);

using SlotSet = std::bitset<trainingSlotCount>;

SlotSet firstSlots(int count);

struct TroopCost {
    int food = 0;
    int iron = 0;
    /// Only the monster types are paid in wood.
    std::optional<int> wood;
};

TroopCost troopCost(int type, int costPerTroops);
bool canPay(const ResourcesData& resources, const TroopCost& cost);

/// Gives every array of the record its full length. The functions below rely on that.
void completeQueue(TrainingData& training);

/// Whether the slot holds a type and has troops left to train.
bool slotBusy(const TrainingData& training, int slot);

struct TrainingSecond {
    /// False when no timer moved and no troop was finished.
    bool moved = false;
    SlotSet finished;
};

/// One second of training. A troop is paid for when its time is up. `TroopsInCity` is read but not
/// recounted, so slots that finish together may pass the population limit.
TrainingSecond trainOneSecond(TrainingData& training, ResourcesData& resources, SlotSet slots);

/// Empties the highest slots of each type that has more than it is allowed. Returns what is left to use.
TroopAllowance enforceAllowance(TrainingData& training, TroopAllowance allowance);

} // namespace orvanta
