#pragma once

#include "engine/component.h"
#include "tavern/reward_rules.h"

namespace orvanta {

/// Shows what a spin, a day or an advert gave. It starts hidden; scenes/tavern/RewardPopup.qml draws it.
class RewardPopup : public Component {
public:
    void close() { hide(); }

    Image imageRewards{this, "imageRewards"};
    Label textRewards{this, "textRewards"};
    Label nameRewards{this, "nameRewards"};

protected:
    /// A reward that is of none of these `RewardKind`s changes nothing in the popup.
    RewardPopup(Node& parent, std::string name, std::vector<int> kinds);

    /// The reward on show, asked for every frame.
    virtual std::optional<RewardsRoulette> reward() const = 0;
    virtual RewardLook lookOf(const RewardsRoulette& shown) const { return rewardLook(shown); }

private:
    void onShown() override { unlogged_ = true; }
    void update() override;

    std::vector<int> kinds_;
    bool unlogged_ = true;
};

} // namespace orvanta
