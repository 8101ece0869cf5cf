#pragma once

#include "tavern/screens/pool_ranking.h"

namespace orvanta {

/// The season's ranking, whose score is honour, and the rest of the game's access to that board.
class LeaderBoard : public PoolRanking {
public:
    explicit LeaderBoard(Node& parent);

    /// Adding 0 makes sure that the player has an entry. Runs on by itself, and a failure goes to the log.
    void AddScore(int scorePoints);
    void openEventLeaderboard();

    Instant endSeason;
};

} // namespace orvanta
