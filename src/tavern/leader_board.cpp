/*
 * Sets up the season's ranking on the shared pool ranking, with its own prizes, pool request and
 * level, and passes scores on to the leaderboard service.
 */
#include "tavern/leader_board.h"

#include "services/leaderboards.h"
#include "tavern/screens/cf_leaderboard.h"
#include "tavern/screens/prizes.h"
#include "tavern/tavern_functions.h"

namespace orvanta {

LeaderBoard::LeaderBoard(Node& parent)
    : PoolRanking(
          parent, "LeaderBoard", {},
          {.prizes = Prizes::SEASON_REWARDS, .pool = askPool<remote::GetPool>, .level = countedLevel}) {
    expose("openEventLeaderboard", &LeaderBoard::openEventLeaderboard);
}

void LeaderBoard::AddScore(int scorePoints) {
    run(get<Leaderboards>().addPlayerScore(std::string(seasonBoardId), scorePoints));
}

void LeaderBoard::openEventLeaderboard() {
    // Both boards sit in the same menu, so one gives way to the other.
    get<CF_Leaderboard>().show();
    hide();
}

} // namespace orvanta
