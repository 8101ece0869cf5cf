#include "tavern/screens/reward_popup.h"

#include "engine/lookup.h"

namespace orvanta {

RewardPopup::RewardPopup(Node& parent, std::string name, std::vector<int> kinds)
    : Component(parent, std::move(name), hidden), kinds_(std::move(kinds)) {
    expose("close", &RewardPopup::close);
}

void RewardPopup::update() {
    const std::optional<RewardsRoulette> shown = reward();
    if (!shown) return;
    // Once each time it shows: every frame would fill the log, whose oldest lines then go first.
    if (std::exchange(unlogged_, false)) {
        log().info("type reward: {}", shown->typeReward);
        log().info("resPower reward: {}", shown->resPowerType);
    }
    if (indexOf(kinds_, shown->typeReward) < 0) return;

    const RewardLook look = lookOf(*shown);
    if (!look.picture.empty()) imageRewards.setPicture(look.picture);
    if (!look.amount.empty()) textRewards.setText(look.amount);
    nameRewards.setText(look.name);
}

} // namespace orvanta
