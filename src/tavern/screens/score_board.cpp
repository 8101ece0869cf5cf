/*
 * Loads a leaderboard screen in stages that update drives. The flag firstLoad starts two
 * independent requests, for a page and for the player's own entry. Once the page is stored,
 * reloaded is raised, and the next update has the subclass build its rows.
 */
#include "tavern/screens/score_board.h"

#include "services/leaderboards.h"
#include "session/player.h"
#include "tavern/leader_board.h"

namespace orvanta {

ScoreBoard::ScoreBoard(Node& parent, std::string name, BoardSource source)
    : Component(parent, std::move(name)), source_(source) {
    expose("closeButton", &ScoreBoard::closeButton);
}

void ScoreBoard::update() {
    // Cleared as it is read, so later frames do not send the requests again.
    if (std::exchange(firstLoad, false)) {
        if (source_.entersSeason) get<LeaderBoard>().AddScore(0);
        run(GetPaginatedScores());
        GetPlayerScore();
    }
    if (std::exchange(reloaded, false)) run(loadConfig());
}

Task<> ScoreBoard::GetPaginatedScores() {
    const std::string board{source_.leaderboardId};
    scoreData = fromJson<RootScore>(
        co_await get<Leaderboards>().getScores(board, source_.startPage, source_.totalPage));
    reloaded = true;
}

void ScoreBoard::GetPlayerScore() {
    run(readOwnEntry());
}

Task<> ScoreBoard::readOwnEntry() {
    const std::string reply = co_await get<Leaderboards>().getPlayerScore(std::string(source_.leaderboardId));
    log().debug("CURRENT PLAYER: {}", reply);
    currentScoreData = fromJson<CurrentPlayer>(reply);
    const int score = saturate(currentScoreData->score);
    // The member pointer from BoardSource decides which field of the player's data receives the
    // score.
    get<Player>().GamePlayerData.*source_.ownScore = score;
    // The rankings leave out a score of 0.
    if (score == 0 && source_.entersSeason) get<LeaderBoard>().AddScore(1);
}

std::string ScoreBoard::accountName(std::string_view playerName) {
    // "Ana#1234" gives "Ana"; without a '#', find returns npos and the whole name is kept.
    return std::string{playerName.substr(0, playerName.find('#'))};
}

PlayerLook ScoreBoard::lookOf(std::string_view playerId, std::string name,
                              std::span<const ProfileConfigData> profiles) {
    const auto profile = std::ranges::find(profiles, playerId, &ProfileConfigData::ID);
    if (profile == profiles.end()) return {.name = std::move(name)};
    // A profile with an empty name still gives its colour and avatar.
    return {profile->Name.empty() ? name : profile->Name, Player::nameColor(profile->Color),
            Player::avatarPicture(profile->Avatar)};
}

} // namespace orvanta
