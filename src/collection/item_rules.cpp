/*
 * Prices and times a power from its grade in powerGrades and the total bonus of the matching kind.
 */
#include "collection/item_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

namespace orvanta {

int powerPrice(int rarity, const BonusData& bonus) {
    return CalculateModifiedBonus(valueAt(powerGrades, rarity).BaseGoldCost,
                                  totalBonus(bonus, BonusKind::PowerCostBonus));
}

int powerSeconds(int rarity, const BonusData& bonus) {
    const PowerGrade grade = valueAt(powerGrades, rarity);
    // With a bonus of 10, Rare runs 43200 + 4320 = 47520 seconds and Epic 21600 - 2160 = 19440.
    const std::int64_t change =
        std::int64_t{grade.baseTime} * totalBonus(bonus, BonusKind::PowerDurationBonus) / 100;
    return saturate(grade.baseTime + grade.durationSign * change);
}

} // namespace orvanta
