#pragma once

#include "engine/widgets.h"
#include "tavern/reward_rules.h"

namespace orvanta {

/// A reward on offer, such as a square of a wheel or a day of the streak.
struct RewardCell : Panel {
    using Panel::Panel;

    /// `RewardKind::NOTHING` stands for a free spin.
    void draw(const RewardsRoulette& reward) {
        const RewardLook look =
            reward.typeReward == RewardKind::NOTHING
                ? RewardLook{"menu/roulette", std::to_string(reward.quantity), "Free spin"}
                : rewardLook(reward);
        picture.setPicture(look.picture);
        amount.setText(look.amount);
        title.setText(look.name);
    }

    Image picture{this, "picture"};
    Label amount{this, "amount"};
    Label title{this, "title"};
};

} // namespace orvanta
