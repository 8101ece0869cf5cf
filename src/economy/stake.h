#pragma once

#include "economy/rules.h"
#include "engine/component.h"

namespace orvanta {

/// The player's staked gold, as the back end last described it.
class Stake : public Component, public StakeRules {
public:
    explicit Stake(Node& parent) : Component(parent, "Stake") {}

    Task<> UpdateStakedGold();
    Task<> AddGoldStake(int quantityGold);
    Task<> UnstakeGold(int quantityGold);
    Task<> ClaimUnstakedGold();
    Task<> ClaimGeneratedGold();

    /// The earnings by now, rounded to hundredths as they are shown; 0 before the first record.
    double shownEarnings() const;

    std::optional<StakeData> stakeData;

private:
    /// A call that gave no record leaves the previous one in place.
    Task<> keep(Task<std::optional<StakeData>> call);
};

} // namespace orvanta
