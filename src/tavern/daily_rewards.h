#pragma once

#include "engine/component.h"
#include "tavern/records.h"

namespace orvanta {

/// The seven-day login reward: its state, its calls and the countdown to the next day.
class DailyRewards : public Component {
public:
    explicit DailyRewards(Node& parent) : Component(parent, "DailyRewards") {}

    Task<> CheckDailyRewards();
    /// False if the back end gave no reward.
    Task<bool> ClaimDailyRewards();
    /// The free wheel has stopped and shows its prize.
    void endFreeSpin() { isRoulette = false; }

    std::optional<DailyRewardData> dailyRewardsData;
    /// The day of the streak, from 0.
    int daysDifference = 1;
    /// Until the next UTC midnight.
    int secondsDiference = 0;
    /// The refresh for the coming midnight has started.
    bool alreadyReset = false;
    /// A day's free spin is running or due.
    bool isRoulette = false;

    Label mainPanelTime{this, "mainPanelTime"};

private:
    void update() override;
    Task<> refreshAt(Instant midnight);
};

} // namespace orvanta
