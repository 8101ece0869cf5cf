#pragma once

#include "engine/json.h"

namespace orvanta {

inline constexpr int battlePassTiers = 25;

/// The player's pass, with one flag a tier on each track.
struct TotalBattlePass {
    bool PremiumPurchased = false;
    std::vector<bool> StarterClaimed = std::vector<bool>(battlePassTiers);
    std::vector<bool> PremiumClaimed = std::vector<bool>(battlePassTiers);
};
ORVANTA_RECORD(TotalBattlePass, PremiumPurchased, StarterClaimed, PremiumClaimed)

/// The reward code of each tier, such as "wood_1".
struct ConfigBattlePass {
    std::vector<std::string> rewardsStarter = std::vector<std::string>(battlePassTiers);
    std::vector<std::string> rewardsPremium = std::vector<std::string>(battlePassTiers);
};
ORVANTA_RECORD(ConfigBattlePass, rewardsStarter, rewardsPremium)

} // namespace orvanta
