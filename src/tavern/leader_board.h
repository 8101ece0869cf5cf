#pragma once

#include "engine/component.h"
#include "tavern/rules.h"

namespace orvanta {

/// The game's access to the season's ranking, whose score is honour.
class LeaderBoard : public Component {
public:
    static constexpr std::string_view leaderboardId = seasonBoardId;

    explicit LeaderBoard(Node& parent) : Component(parent, "LeaderBoard") {}

    // These two run on by themselves, and a failure goes to the log.
    /// Adding 0 makes sure that the player has an entry.
    void AddScore(int scorePoints);
    void GetPlayerScore();

    Task<> getTotalHonor();

    std::optional<CurrentPlayer> currentScoreData;
    /// The honour of all players together.
    std::int64_t totalHonor = 0;
    /// The season's pool of tokens.
    std::int64_t totalOZMAR = 0;
    Instant endSeason;

private:
    Task<> readOwnEntry();
};

} // namespace orvanta
