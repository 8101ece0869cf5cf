#include "tavern/screens/daily_rewards_result.h"

namespace orvanta {

std::optional<RewardsRoulette> DailyRewards_Result::reward() const {
    if (!dailyRewardsResult) return std::nullopt;
    const DailyRewardResult& result = *dailyRewardsResult;
    return typedReward(result.typeOfReward, result.typeOfTroopRes, result.quantity);
}

RewardLook DailyRewards_Result::lookOf(const RewardsRoulette& shown) const {
    // A day gives only the first kind of troops and of tokens, and counts them both.
    const int type = shown.typeReward == TROOPS ? 0 : shown.resPowerType;
    RewardLook look = rewardLook(typedReward(shown.typeReward, type, shown.quantity));
    look.amount = std::to_string(shown.quantity);
    return look;
}

} // namespace orvanta
