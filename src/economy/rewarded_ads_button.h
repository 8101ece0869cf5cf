#pragma once

#include "economy/rules.h"
#include "engine/component.h"

namespace orvanta {

/// The player's place on the ladder of advert rewards.
class RewardedAdsButton : public Component, public AdvertRules {
public:
    explicit RewardedAdsButton(Node& parent) : Component(parent, "RewardedAdsButton") {}

    Task<> CheckRewards();

    std::optional<RewardedVideosData> rewards;
    /// The popup of an advert's reward is due.
    bool claimCompleted = false;
    /// An advert's free spin is running or due.
    bool isRoulette = false;
};

} // namespace orvanta
