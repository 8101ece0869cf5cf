/*
 * Works out how likely an army is to win and how many troops would reach a given chance. Missions,
 * daily quests and wall fights are first brought into one form, the Encounter, so the same sums
 * serve all three. A troop's points come from the difficulty and its efficiency, the hero's and
 * general extras are applied on top, and the total is capped by the encounter.
 */
#include "missions/success_rules.h"

#include "collection/inventory_rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"

#include <cmath>

namespace orvanta {
namespace {

constexpr int efficiencyPerBenefit = 25;
constexpr int extraPerRarity = 2;

/// The militia has none; the other types take turns at being Greek, Egyptian and Nordic.
constexpr std::array<int, troopTypeCount> troopCivilization{0, 1, 2, 3, 1, 2, 3, 1, 2, 3};

float capOf(bool raised) {
    return raised ? raisedChanceCap : usualChanceCap;
}

// Efficiency adds up before it is applied once to the base ratio. With a bonus of 10 and a benefit
// of 2 it is 10 + 50, plus cultureEfficiency if the culture is shared. The sum is made in 64 bits
// and then saturated, so large bonuses do not wrap around.
float pointsOfOneTroop(const Encounter& encounter, const BonusData& bonus, int type, bool sharesCulture) {
    const std::int64_t efficiency = std::int64_t{totalBonus(bonus, BonusKind::TroopEfficencyBonus)} +
                                    encounter.benefit[type] * efficiencyPerBenefit +
                                    (sharesCulture ? cultureEfficiency : 0);
    return withBonus(ratioPerTroop(encounter.difficulty), saturate(efficiency));
}

} // namespace

Encounter encounterOf(const MissionsData& mission) {
    return {.difficulty = mission.MissionDificult,
            .benefit = valueAt(missionTroopBenefit, mission.MissionMonsterID),
            .raisedChance = mission.isIncreasedChanche,
            .cap = capOf(mission.isIncreasedChanche > 0)};
}

Encounter encounterOf(const DailyQuestDto& quest) {
    return {.difficulty = quest.Stats.Difficulty,
            .benefit = valueAt(dailyTroopBenefit, quest.Stats.MonsterId),
            .raisedChance = quest.State.IsIncreasedChance,
            .cap = capOf(quest.State.IsIncreasedChance > 0)};
}

// The chance already reached is taken off the cap, so an army can add only what is left. With a
// currentSuccess of 30 the cap is 30 lower.
Encounter wallEncounter(int difficulty, bool increasedChance, float currentSuccess) {
    return {.difficulty = difficulty,
            .benefit = wallTroopBenefit,
            .chanceBonusKind = BonusKind::DefenseBonus,
            .mythsShareCulture = false,
            .cap = capOf(increasedChance) - currentSuccess};
}

float ratioPerTroop(int difficulty) {
    // Avoids dividing by zero. Troops are then worth nothing, which troopsNeeded has to allow for.
    // Otherwise a difficulty of 30 gives 3.33 points per troop.
    if (difficulty <= 0) return 0;
    return static_cast<float>(roundHalfEven(100 / static_cast<float>(difficulty), 2));
}

SuccessEstimate estimateSuccess(const Encounter& encounter, const Army& army, const BonusData& bonus) {
    const int culture = heroTraits(army.heroName).civilization;
    SuccessEstimate estimate{.generalExtra = saturate(std::int64_t{encounter.raisedChance} +
                                                      totalBonus(bonus, encounter.chanceBonusKind)),
                             .heroExtra = (rarityCode(army.heroRarity) + 1) * extraPerRarity,
                             .culture = civilizationName(culture)};
    const int extras = saturate(std::int64_t{estimate.generalExtra} + estimate.heroExtra);

    for (int type = 0; type < troopTypeCount; ++type) {
        // Culture 0 means none and is also the militia's entry in the table, so without the first
        // test a hero without a culture would match the militia. Types from firstMythType on share
        // a culture only where the encounter allows it.
        const bool sharesCulture = culture != 0 && troopCivilization[type] == culture &&
                                   (type < firstMythType || encounter.mythsShareCulture);
        const float each = pointsOfOneTroop(encounter, bonus, type, sharesCulture);
        estimate.points += withBonus(each * static_cast<float>(army.troops[type]), extras);
    }
    // The points stay uncapped beside the chance, so a caller can tell when an army goes beyond
    // the cap.
    estimate.chance = std::min(estimate.points, encounter.cap);
    return estimate;
}

// Each type is worked out alone, with the others left as they are, so the results are alternatives
// and not one army. At 2 points each, with 10 such troops, a chance of 30 and a target of 50, the
// others account for 10 and the answer is 20. The points per troop used here leave out culture and
// extras.
PerTroopType troopsNeeded(const Encounter& encounter, const Army& army, const BonusData& bonus,
                          float target) {
    const float chance = estimateSuccess(encounter, army, bonus).chance;
    PerTroopType needed{};
    for (int type = 0; type < troopTypeCount; ++type) {
        const float each = pointsOfOneTroop(encounter, bonus, type, false);
        // Leaves the need at 0 for a type that adds nothing, and keeps the division below from
        // dividing by zero.
        if (each <= 0) continue;
        const float fromOthers = chance - each * static_cast<float>(army.troops[type]);
        // Rounded up, since troops are whole. When the others already reach the target the result
        // would be negative, and becomes 0.
        needed[type] = std::max(saturate(std::ceil((target - fromOthers) / each)), 0);
    }
    return needed;
}

} // namespace orvanta
