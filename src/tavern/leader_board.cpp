#include "tavern/leader_board.h"

#include "services/leaderboards.h"
#include "session/player.h"
#include "session/resources.h"

namespace orvanta {

void LeaderBoard::AddScore(int scorePoints) {
    run(get<Leaderboards>().addPlayerScore(std::string(leaderboardId), scorePoints));
}

void LeaderBoard::GetPlayerScore() {
    run(readOwnEntry());
}

Task<> LeaderBoard::readOwnEntry() {
    const std::string reply = co_await get<Leaderboards>().getPlayerScore(std::string(leaderboardId));
    log().debug("CURRENT PLAYER: {}", reply);
    currentScoreData = fromJson<CurrentPlayer>(reply);
    const int honor = saturate(currentScoreData->score);
    get<Player>().GamePlayerData.TotalHonor = honor;
    // The rankings leave out a score of 0.
    if (honor == 0) AddScore(1);
}

Task<> LeaderBoard::getTotalHonor() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    totalHonor = required(parseInt64(co_await get<Functions>().call("GetTotalHonor")), "a number");
}

} // namespace orvanta
