/*
 * Lists the members of the event's teams with their team, points and rank, under the score of the
 * two teams. loadConfig first works out the team totals and stores them in the shared CF_Events,
 * then waits for the profiles and builds the rows. Rows and the player's own place both go through
 * placeOf, so they agree.
 */
#include "tavern/screens/cf_leaderboard.h"

#include "engine/text.h"
#include "missions/cf_events.h"
#include "session/player.h"
#include "tavern/leader_board.h"
#include "tavern/screens/prizes.h"

namespace orvanta {

CF_Leaderboard::CF_Leaderboard(Node& parent) : Ranking(parent, "CF_Leaderboard", {}, Prizes::EVENT_REWARDS) {
    expose("openSeasonLeaderboard", &CF_Leaderboard::openSeasonLeaderboard);
    teamScores.SetScores(0, 0);
    hide();
}

void CF_Leaderboard::closeButton() {
    Ranking::closeButton();
    hide();
}

void CF_Leaderboard::openSeasonLeaderboard() {
    get<LeaderBoard>().show();
    hide();
}

std::string CF_Leaderboard::getPlayerName(const RootScore& leaderboard, std::string_view playerID) {
    const auto entry = std::ranges::find(leaderboard.results, playerID, &Result::playerId);
    return entry == leaderboard.results.end() ? "" : accountName(entry->playerName);
}

void CF_Leaderboard::update() {
    Ranking::update();
    EventFinish.setText(countdown("Event", get<CF_Events>().endEventDate));
}

Task<> CF_Leaderboard::loadConfig() {
    auto& event = get<CF_Events>();
    // Only missions completed by now() count, so the totals are worked out afresh on each load.
    const auto won = CF_Missions::GetCompletedMissionsWinPoints(event.missions, now());
    event.totalPointsTeamA = won.teamA;
    event.totalPointsTeamB = won.teamB;
    teamScores.SetScores(won.teamA, won.teamB);

    const auto profiles = co_await get<Player>().GetAllConfig();
    // Clearing after the wait, with no suspension before the last addRow, means that overlapping
    // loads cannot leave a player listed twice.
    rankingObj.clear();
    for (const CFPlayerDTO& member : event.teams.Players) {
        if (member.Points < 0) continue;
        const std::string& id = member.PlayerId;
        addRow(id, lookOf(id, getPlayerName(scoreData, id), profiles), placeOf(id));
    }
}

Ranking::Place CF_Leaderboard::placeOf(std::string_view playerId) const {
    // A player whom the lookup does not find gets the values of a default Standing, so this
    // returns a place for any id.
    const auto [team, points, rank] =
        CF_Teams::TryGetTeamPointsAndRank(get<CF_Events>().teams, playerId).value_or(CF_Teams::Standing{});
    return {rank, fmt::format("Team {}: {}", team, colored(scoreColor, std::to_string(points)))};
}

} // namespace orvanta
