/*
 * Turns each call into one session request under the board's path, and passes replies on as unread
 * text.
 */
#include "services/leaderboards.h"

#include "services/authentication.h"

namespace orvanta {

Task<> Leaderboards::addPlayerScore(std::string board, int points) {
    const ScoreMessage message{static_cast<double>(points)};
    co_await session_.request("POST", fmt::format("/v1/leaderboards/{}/scores", board), toJson(message));
}

// Not a coroutine: the path is formatted before this returns, so board need not outlive the call.
Task<std::string> Leaderboards::getScores(const std::string& board, int offset, int limit) {
    return session_.request(
        "GET", fmt::format("/v1/leaderboards/{}/scores?offset={}&limit={}", board, offset, limit));
}

Task<std::string> Leaderboards::getPlayerScore(const std::string& board) {
    return session_.request("GET", fmt::format("/v1/leaderboards/{}/own", board));
}

} // namespace orvanta
