#pragma once

#include "engine/component.h"
#include "tavern/records.h"

namespace orvanta {

/// The seven-day login reward.
class DailyRewards : public Component {
public:
    explicit DailyRewards(Node& parent) : Component(parent, "DailyRewards") {}

    Task<> CheckDailyRewards();

    std::optional<DailyRewardData> dailyRewardsData;
    /// A day's free spin is running or due.
    bool isRoulette = false;
};

} // namespace orvanta
