/*
 * Turns the stored advert reward into the form that the popup base class asks for through
 * `reward()`.
 */
#pragma once

#include "economy/records.h"
#include "tavern/screens/reward_popup.h"

namespace orvanta {

/// What the last step of the advert ladder gave.
class RewaredVideo_Result : public RewardPopup, RewardKind {
public:
    explicit RewaredVideo_Result(Node& parent)
        : RewardPopup(parent, "RewaredVideo_Result", {GOLD, RESOURCE, EXPERIENCE, HONOR, TROOPS}) {}

    std::optional<RewardedVideosRewards> rewardedVideoRewards;

private:
    // An unset record gives an empty result, so whoever sets `rewardedVideoRewards` decides
    // whether there is a reward to show.
    std::optional<RewardsRoulette> reward() const override {
        const auto& last = rewardedVideoRewards;
        if (!last) return std::nullopt;
        return typedReward(last->typeReward, last->typeTroopRes, last->quantity);
    }
};

} // namespace orvanta
