/*
 * Sets up PoolRanking for the tavern's board, with its own score field and pool function.
 */
#pragma once

#include "tavern/screens/pool_ranking.h"
#include "tavern/tavern_functions.h"

namespace orvanta {

/// The ranking of the tavern's games.
class TavernLeaderboard : public PoolRanking {
public:
    explicit TavernLeaderboard(Node& parent)
        : PoolRanking(parent, "TavernLeaderboard",
                      {.leaderboardId = tavernBoardId, .ownScore = &PlayerData::CurrentHonor},
                      {.pool = askPool<remote::GetPoolTavern>, .level = steppedLevel, .logsProgress = true}) {
        // ScoreBoard's constructor does not start hidden, so this screen hides itself.
        hide();
    }
};

} // namespace orvanta
