/*
 * Turns the resources donated in a week into a level from 0 to 3, and that level into what the
 * attack pays or takes.
 */
#include "city/defense_rules.h"

#include "engine/numbers.h"

namespace orvanta {
namespace {

int threshold(const DefenseData& week, int level) {
    // Divides before it multiplies, so a cost of 1000 gives thresholds of 333, 666 and 999.
    return week.CostNeeded / topDonationLevel * level;
}

} // namespace

int donationLevel(const DefenseData& week) {
    int level = topDonationLevel;
    while (level > 0 && week.QuantityRessSaved < threshold(week, level)) --level;
    return level;
}

DefenseStakes stakesAt(const DefenseData& week, int level) {
    // 64 bits wide, so that multiplying by a share cannot overflow.
    const std::int64_t points = threshold(week, level);
    const int levelsShort = topDonationLevel - level;
    return {.honorReward = saturate(points * honorRewardShare / 100),
            .experienceReward = saturate(points * experienceRewardShare / 100),
            .honorLost = week.HonorReduced / topDonationLevel * levelsShort,
            .buildingLevelsLost = levelsShort};
}

} // namespace orvanta
