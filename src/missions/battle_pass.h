#pragma once

#include "engine/component.h"
#include "missions/battle_pass_records.h"

namespace orvanta {

/// The player's pass and the rewards of its tiers. Each is absent while it could not be loaded.
class BattlePass : public Component {
public:
    explicit BattlePass(Node& parent) : Component(parent, "BattlePass") {}

    Task<> getBattlePassConfig();
    Task<> getBattlePassPremiumStatus();

    std::optional<TotalBattlePass> battlePass;
    std::optional<ConfigBattlePass> configBattlePass;
};

} // namespace orvanta
