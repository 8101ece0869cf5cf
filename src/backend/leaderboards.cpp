/*
 * Keeps each player's points per board in the `scores` table and works out ranks by query whenever
 * they are asked for, so no stored rank can go stale. `scorePage` and `scoreEntry` build on the
 * same ranking query and therefore agree on places and ties.
 */
#include "backend/leaderboards.h"

#include "backend/transaction.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

// Places count from 0. Of equal scores the one reached earlier ranks higher, and the row id
// settles what is left, so no two players share a place.
constexpr std::string_view ranking = R"(
    SELECT player, name, row_number() OVER (ORDER BY score DESC, updated, players.rowid) - 1 AS place,
           score, updated
    FROM scores JOIN players ON players.id = player WHERE board = ?)";

ScoreEntry entryOf(const Store::Row& row) {
    return {row.text(0), row.text(1), saturate(row.number(2)), row.number(3), fromStoredTime(row.number(4))};
}

int entryCount(Call& call, std::string_view board) {
    return saturate(
        call.transaction().store.number("SELECT count(*) FROM scores WHERE board = ?", {std::string(board)}));
}

} // namespace

void Call::addScore(std::string_view board, std::int64_t points) {
    // Adding 0 enters a new player on the board but leaves an existing row alone. Were its time
    // renewed, the player would fall behind others with the same score.
    transaction_.store.run("INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
                           "SET score = score + excluded.score, updated = excluded.updated "
                           "WHERE excluded.score != 0",
                           {std::string(board), player_, points, storedTime(now())});
}

std::int64_t Call::score(std::string_view board, const PlayerId& player) {
    return transaction_.store.number(
        "SELECT coalesce(sum(score), 0) FROM scores WHERE board = ? AND player = ?",
        {std::string(board), player});
}

int Call::rank(std::string_view board, const PlayerId& player) {
    return scoreEntry(*this, board, player).rank;
}

std::int64_t Call::totalScore(std::string_view board) {
    return transaction_.store.number("SELECT coalesce(sum(score), 0) FROM scores WHERE board = ?",
                                     {std::string(board)});
}

ScorePage scorePage(Call& call, std::string_view board, int offset, int limit) {
    ScorePage page{.limit = limit, .total = entryCount(call, board)};
    const std::string sql = std::string(ranking) + " ORDER BY place LIMIT ? OFFSET ?";
    for (const Store::Row& row : call.transaction().store.run(sql, {std::string(board), limit, offset})) {
        page.results.push_back(entryOf(row));
    }
    return page;
}

ScoreEntry scoreEntry(Call& call, std::string_view board, const PlayerId& player) {
    // The player is picked outside the ranking. A condition inside it would apply before the rows
    // are numbered, and everyone would come out at place 0.
    const std::string sql = "SELECT * FROM (" + std::string(ranking) + ") WHERE player = ?";
    if (const auto row = call.transaction().store.first(sql, {std::string(board), player}))
        return entryOf(*row);
    // A player without a score ranks just after the last entry: with five entries at places 0 to
    // 4, the rank is 5.
    return {.playerId = player, .playerName = call.playerName(player), .rank = entryCount(call, board)};
}

void submitScore(Call& call, std::string_view board, double points) {
    require(points == 0 || points == 1, "Honor is earned, not sent.", Refusal::Forbidden);
    // Two screens may both have seen a score of 0, so a second point is ignored rather than refused.
    call.addScore(board, points == 1 && call.score(board, call.player()) == 0 ? 1 : 0);
}

} // namespace orvanta
