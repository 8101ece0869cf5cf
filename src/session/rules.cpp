/*
 * Does the arithmetic for times, bonuses and production without any component state, so a result
 * depends on the arguments and fixed constants alone.
 */
#include "session/rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {

int CalculateModifiedBonus(int tInicial, int bonus) {
    const float divisor = static_cast<float>(bonus) / 100 + 1;
    // A bonus of 100 halves the time: 60 becomes 30. One of -100 would divide by zero and is
    // answered here.
    if (divisor == 0) return tInicial == 0 ? 0 : std::numeric_limits<int>::min();
    return saturate(1 / divisor * static_cast<float>(tInicial));
}

std::string convertToHHMMSS(int inSeconds) {
    const int seconds = std::max(inSeconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int withBonus(int value, int percent) {
    // Whole numbers drop the fraction: 15 with 10 percent is 16, where the float form gives 16.5.
    return saturate(value + std::int64_t{value} * percent / 100);
}

float withBonus(float value, int percent) {
    return value + value * static_cast<float>(percent) / 100;
}

int totalBonus(const BonusData& bonus, int kind) {
    return valueAt(bonus.TotalBonus, kind);
}

bool premiumRuns(const PremiumFeaturesData& premium, int kind) {
    return premium.typeSelected == kind && premium.status == MissionStatus::RUNNING;
}

float productionRate(int level, int bonus) {
    constexpr float ratePerLevel = 4;
    return withBonus(baseRatio + ratePerLevel * static_cast<float>(level), bonus);
}

float produceOneSecond(float amount, float ratePerMinute, float warehouseSize) {
    const float increment = ratePerMinute / 60;
    if (amount + increment <= warehouseSize) amount += increment;
    // Fills the last gap: with room for 100 and 1 a second, 98.5 goes to 99.5 and at once to 100.
    // An amount already above the limit stays.
    return amount + increment > warehouseSize && amount < warehouseSize ? warehouseSize : amount;
}

float produce(float amount, float ratePerMinute, float warehouseSize, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        const float next = produceOneSecond(amount, ratePerMinute, warehouseSize);
        // Nothing changes any more, so a long absence need not be stepped through to its end.
        if (next == amount) break;
        amount = next;
    }
    return amount;
}

} // namespace orvanta
