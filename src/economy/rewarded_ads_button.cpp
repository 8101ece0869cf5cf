#include "economy/rewarded_ads_button.h"

#include "session/resources.h"

namespace orvanta {

Task<> RewardedAdsButton::CheckRewards() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const std::string reply = co_await get<Functions>().call("CheckRewardedVideo");
    log().debug("CHECK REWARDS: {}", reply);
    rewards = fromJsonIfAny<RewardedVideosData>(reply);
}

} // namespace orvanta
