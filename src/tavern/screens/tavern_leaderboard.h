#pragma once

#include "tavern/screens/pool_ranking.h"

namespace orvanta {

/// The ranking of the tavern's games.
class TavernLeaderboard : public PoolRanking {
public:
    explicit TavernLeaderboard(Node& parent)
        : PoolRanking(parent, "TavernLeaderboard",
                      {.leaderboardId = tavernBoardId, .ownScore = &PlayerData::CurrentHonor},
                      {.poolEndpoint = "GetPoolTavern", .level = steppedLevel, .logsProgress = true}) {
        hide();
    }
};

} // namespace orvanta
