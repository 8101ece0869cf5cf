#pragma once

#include "tavern/roulette_spin.h"
#include "tavern/screens/reward_popup.h"

namespace orvanta {

/// The prize of the last spin, of whichever wheel.
class Roulette_Rewards : public RewardPopup, RewardKind {
public:
    explicit Roulette_Rewards(Node& parent)
        : RewardPopup(parent, "Roulette_Rewards",
                      {GOLD, RESOURCE, EXPERIENCE, HONOR, CHEST, POWER, TOKEN, TROOPS}) {}

private:
    std::optional<RewardsRoulette> reward() const override { return get<RouletteSpin>().rouletteRewards; }
};

} // namespace orvanta
