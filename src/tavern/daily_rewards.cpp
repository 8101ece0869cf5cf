#include "tavern/daily_rewards.h"

#include "collection/d_inventory.h"
#include "economy/rewarded_ads_button.h"
#include "session/cloud_api.h"
#include "tavern/roulette_spin.h"
#include "tavern/rules.h"
#include "tavern/screens/daily_rewards_result.h"
#include "tavern/screens/roulette.h"
#include "tavern/tavern_functions.h"

namespace orvanta {

Task<> DailyRewards::CheckDailyRewards() {
    dailyRewardsData = co_await get<CloudApi>().CallWithUpdate<remote::GetDailyReward>();
    if (dailyRewardsData) daysDifference = streakDay(*dailyRewardsData);
}

Task<bool> DailyRewards::ClaimDailyRewards() {
    const auto result = co_await get<CloudApi>().CallWithUpdate<remote::ClaimDailyReward>();
    get<DailyRewards_Result>().dailyRewardsResult = result;
    co_await CheckDailyRewards();
    co_await get<DInventory>().getDInventory();
    if (result && result->rouletteData) {
        get<RouletteSpin>().start(*result->rouletteData, result->rouletteReward);
        isRoulette = true;
    }
    co_return result.has_value();
}

void DailyRewards::update() {
    const Instant moment = now();
    const Instant midnight = startOfDay(moment) + std::chrono::days{1};
    secondsDiference = secondsBetween(moment, midnight);
    // Armed again once a midnight has passed, so that a session left open sees every new day.
    if (secondsDiference > 0) {
        alreadyReset = false;
    } else if (!std::exchange(alreadyReset, true)) {
        run(refreshAt(midnight));
    }
    mainPanelTime.setText(secondsDiference > 0 ? convertToHHMMSS(secondsDiference) : "");

    if (!get<RewardedAdsButton>().isRoulette) get<FreeRoulette>().setActive(isRoulette);
}

Task<> DailyRewards::refreshAt(Instant midnight) {
    // The countdown reads 0 up to a second early, when the back end would still answer with the old day.
    co_await delay(midnight - now());
    co_await CheckDailyRewards();
}

} // namespace orvanta
