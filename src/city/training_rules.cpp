/*
 * Holds the rules of the barracks as functions on plain records, without access to any component.
 * `trainOneSecond` drives `stepSlot` over the permitted slots, and each step works directly on the
 * shared stock and troop totals, so the slots influence one another within a second.
 * `completeQueue` must have run first, because the slot functions index the arrays without
 * checking their length.
 */
#include "city/training_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"
#include "session/rules.h"

#include <algorithm>

namespace orvanta {
namespace {

/// The levels of the Barracks that each open a slot.
constexpr std::array openingLevels{1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 35};

/// What the troop is paid in, and how much of each.
std::vector<std::pair<int, float>> byResource(const TroopCost& cost) {
    std::vector<std::pair<int, float>> parts{{Resource::FOOD, cost.food}, {Resource::IRON, cost.iron}};
    if (cost.wood) parts.emplace_back(Resource::WOOD, *cost.wood);
    return parts;
}

// `None` covers an idle slot as well as one held up by population or stock. `trainOneSecond`
// reports movement from the other two.
enum class Progress { None, Counted, Finished };

Progress stepSlot(TrainingData& training, ResourcesData& resources, int slot) {
    int& timer = training.CurrentTimePerTroop[slot];
    if (!slotBusy(training, slot)) {
        // An idle slot keeps a full timer, so its next order starts from the whole time.
        timer = training.TimePerTroop;
        return Progress::None;
    }
    // At the population limit the timer stands still and keeps its value.
    if (training.TroopsInCity >= resources.TotalPoblation) return Progress::None;
    // The second that finds the timer at 1 finishes the troop: a time of 3 goes 3, 2, 1 and
    // completes on the third second.
    if (timer > 1) {
        --timer;
        return Progress::Counted;
    }
    const int type = training.SelectedTroops[slot];
    const TroopCost cost = troopCost(type, training.CostPerTroops);
    // Without the stock, the timer stays where it is and payment is tried again in the next
    // second. Passing this test also proves that the resource indexes used below exist.
    if (!canPay(resources, cost)) return Progress::None;

    for (const auto& [resource, amount] : byResource(cost)) resources.ResourcesValue[resource] -= amount;
    timer = training.TimePerTroop;
    int& trained = training.TotalTypeTroops[type - 1];
    // Added in 64 bits and then saturated, so a full counter does not overflow.
    trained = saturate(std::int64_t{trained} + 1);
    if (int& quantity = training.QuantityTroops[slot]; quantity != endlessTraining) --quantity;
    return Progress::Finished;
}

} // namespace

std::string troopPicture(int index) {
    return elementAt(troopNames, index) ? "troop/" + std::to_string(index + 1) : "";
}

TroopAllowance troopAllowance(const std::vector<Troops>& owned) {
    constexpr int militiaSlots = 5;
    // Sets the militia at index 0 to five and the other types to 0. The test for an index above 0
    // below keeps owned militia from raising the five.
    TroopAllowance allowance{militiaSlots};
    for (const Troops& troop : owned) {
        if (const int index = indexOf(troopNames, troop.TroopsInventory); index > 0) ++allowance[index];
    }
    return allowance;
}

int countTroops(const std::vector<int>& byType) {
    std::int64_t total = 0;
    for (int index = 0; index < troopTypeCount; ++index) total += valueAt(byType, index);
    return saturate(total);
}

int openTrainingSlots(int barracksLevel, int researchedSlots, bool premium) {
    constexpr int premiumSlots = 2;
    const auto byLevel =
        std::ranges::count_if(openingLevels, [&](int level) { return barracksLevel >= level; });
    // Barracks level 10 reaches 1, 3, 6 and 9 and opens 4 slots; with one researched slot and
    // premium that makes 7. The most possible is 13 + 2 + 2 = 17, hence the cap at 16.
    const int slots =
        static_cast<int>(byLevel) + std::clamp(researchedSlots, 0, 2) + (premium ? premiumSlots : 0);
    return std::min(slots, trainingSlotCount);
}

// Slot 2 opens at level 6. Slots from 13 on have no level, as they come from research or premium.
std::optional<int> barracksLevelForSlot(int slot) {
    const int* level = elementAt(openingLevels, slot);
    return level ? std::optional{*level} : std::nullopt;
}

SlotSet firstSlots(int count) {
    // Sets the lowest `count` bits: 3 gives 8 - 1 = 7, which is slots 0 to 2. The clamp keeps a
    // negative count out of the shift.
    return {(1ULL << std::clamp(count, 0, trainingSlotCount)) - 1};
}

// `firstMythType` is an index from 0, so type 8, the Minotaur at index 7, is the first to exceed
// it. For the other types the iron is halved as an integer: a cost of 25 takes 12 iron.
TroopCost troopCost(int type, int costPerTroops) {
    // A slot counts the types from 1.
    if (type > firstMythType) return {costPerTroops, costPerTroops, costPerTroops};
    return {.food = costPerTroops, .iron = costPerTroops / 2};
}

bool canPay(const ResourcesData& resources, const TroopCost& cost) {
    return std::ranges::all_of(byResource(cost), [&](const auto& part) {
        // A resource that is absent from the stock counts as one that cannot be paid.
        const float* stock = elementAt(resources.ResourcesValue, part.first);
        return stock && *stock >= part.second;
    });
}

void completeQueue(TrainingData& training) {
    // Added elements are 0, which as a type means an empty slot; elements beyond the full length
    // are cut off.
    training.SelectedTroops.resize(trainingSlotCount);
    training.QuantityTroops.resize(trainingSlotCount);
    training.CurrentTimePerTroop.resize(trainingSlotCount);
    training.TotalTypeTroops.resize(troopTypeCount);
}

bool slotBusy(const TrainingData& training, int slot) {
    const int type = training.SelectedTroops[slot];
    return training.QuantityTroops[slot] > 0 && type >= 1 && type <= troopTypeCount;
}

TrainingSecond trainOneSecond(TrainingData& training, ResourcesData& resources, SlotSet slots) {
    TrainingSecond second;
    // Lower slots go first and pay at once, so when the stock covers one troop, the lowest slot
    // that is due gets it.
    for (int slot = 0; slot < trainingSlotCount; ++slot) {
        const Progress progress = slots[slot] ? stepSlot(training, resources, slot) : Progress::None;
        second.moved |= progress != Progress::None;
        second.finished[slot] = progress == Progress::Finished;
    }
    return second;
}

TroopAllowance enforceAllowance(TrainingData& training, TroopAllowance allowance) {
    for (int slot = 0; slot < trainingSlotCount; ++slot) {
        int& type = training.SelectedTroops[slot];
        if (type == 0) continue;
        // The subtraction is done in 64 bits so that it cannot overflow for an extreme type. A
        // type outside the list has no allowance, and its slot is emptied. With six militia slots,
        // the first five use up the allowance and the sixth is cleared.
        if (int* left = elementAt(allowance, std::int64_t{type} - 1); left && *left > 0) {
            --*left;
        } else {
            type = training.QuantityTroops[slot] = training.CurrentTimePerTroop[slot] = 0;
        }
    }
    return allowance;
}

} // namespace orvanta
