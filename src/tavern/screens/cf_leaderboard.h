#pragma once

#include "missions/screens/team_scores.h"
#include "tavern/screens/ranking.h"

namespace orvanta {

/// The team event's ranking. Its places come from the event's team list; the season's board lends the names.
class CF_Leaderboard : public Ranking {
public:
    explicit CF_Leaderboard(Node& parent);

    void closeButton() override;
    void openSeasonLeaderboard();

    /// Empty for a player who is not on the page.
    static std::string getPlayerName(const RootScore& leaderboard, std::string_view playerID);

    Label EventFinish{this, "EventFinish"};
    /// The event missions that each team has won.
    TeamScores teamScores{this, "teamScores"};

private:
    void update() override;
    Task<> loadConfig() override;
    Place ownPlace(const CurrentPlayer& entry) const override { return placeOf(entry.playerId); }
    Place placeOf(std::string_view playerId) const;
};

} // namespace orvanta
