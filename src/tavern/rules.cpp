#include "tavern/rules.h"

#include "engine/numbers.h"

namespace orvanta {

int streakDay(const DailyRewardData& streak) {
    return saturate((streak.nextDate - streak.startDate) / std::chrono::days{1});
}

} // namespace orvanta
