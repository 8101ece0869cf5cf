#pragma once

#include "tavern/screens/reward_popup.h"

namespace orvanta {

/// What the last claim of a day gave.
class DailyRewards_Result : public RewardPopup, RewardKind {
public:
    explicit DailyRewards_Result(Node& parent)
        : RewardPopup(parent, "DailyRewards_Result", {RESOURCE, EXPERIENCE, TOKEN, TROOPS}) {}

    std::optional<DailyRewardResult> dailyRewardsResult;

private:
    std::optional<RewardsRoulette> reward() const override;
    RewardLook lookOf(const RewardsRoulette& shown) const override;
};

} // namespace orvanta
