#pragma once

#include "engine/widgets.h"
#include "missions/records.h"

namespace orvanta {

/// Which amounts a screen rounds to two decimals besides gold, which is always shown as it is paid.
enum class RewardRounding { Gold, All };

/// The six rewards of a mission or a quest. RewardGrid.qml shows them.
struct RewardLabels : Panel {
    using Panel::Panel;

    void draw(const MissionRewards& rewards, RewardRounding rounding = RewardRounding::Gold);

    Label RewardHonor{this, "RewardHonor"};
    Label RewardExp{this, "RewardExp"};
    Label RewardGold{this, "RewardGold"};
    Label RewardIron{this, "RewardIron"};
    Label RewardWood{this, "RewardWood"};
    Label RewardFood{this, "RewardFood"};
};

} // namespace orvanta
