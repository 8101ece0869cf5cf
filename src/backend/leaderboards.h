#pragma once

#include "backend/call.h"

namespace orvanta {

struct ScoreEntry {
    PlayerId playerId;
    std::string playerName;
    /// 0 for the first place.
    int rank = 0;
    std::int64_t score = 0;
    Instant updatedTime;
};
ORVANTA_RECORD(ScoreEntry, playerId, playerName, rank, score, updatedTime)

struct ScorePage {
    int limit = 0;
    int total = 0;
    std::vector<ScoreEntry> results;
};
ORVANTA_RECORD(ScorePage, limit, total, results)

/// Highest first. Of equal scores, the one that was reached earlier comes first.
ScorePage scorePage(Call& call, std::string_view board, int offset, int limit);

/// A player who is not on the board has a score of 0, and the place after the last.
ScoreEntry scoreEntry(Call& call, std::string_view board, const PlayerId& player);

/// Points sent by the game, which it does only to get on the board: 0, or 1 on top of a score of 0.
/// All other honour is earned through the server functions.
void submitScore(Call& call, std::string_view board, double points);

} // namespace orvanta
