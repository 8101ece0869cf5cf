#pragma once

#include "missions/screens/reward_labels.h"

namespace orvanta {

/// What a claim brought, and who gained its experience. ClaimResult.qml shows it.
struct ClaimResult : Panel {
    using Panel::Panel;

    /// A name that is `nameNotFound` hides its card.
    void draw(const MissionRewards& gained, std::string_view heroName, std::string_view ozmarName);

    RewardLabels rewards{this, "rewards"};
    /// The two cards, each captioned with its name.
    Label HeroeNFT{this, "HeroeNFT"};
    Label OzmarNFT{this, "OzmarNFT"};
    Image HeroeImage{this, "HeroeImage"};
    Image OzmarImage{this, "OzmarImage"};
};

} // namespace orvanta
