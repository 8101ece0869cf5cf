#include "tavern/daily_rewards.h"

#include "session/cloud_api.h"

namespace orvanta {

Task<> DailyRewards::CheckDailyRewards() {
    dailyRewardsData = co_await get<CloudApi>().CallWithUpdate<DailyRewardData>("GetDailyReward");
}

} // namespace orvanta
