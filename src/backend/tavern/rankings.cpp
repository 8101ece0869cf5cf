/*
 * Reports the season's total score and the prize pools, which grow with the points on their
 * boards. Stakes taken here add points to the tavern's board, and so raise its pool.
 */
#include "backend/tavern/rankings.h"

#include "backend/balance.h"
#include "tavern/rules.h"
#include "tavern/tavern_functions.h"

#include <fmt/format.h>

namespace orvanta {
namespace {

WWW_Response poolReply(Call& call, std::string_view board, balance::tavern::Pool pool) {
    constexpr int statusOk = 200;
    // Counted in hundredths of gold: a base of 50 and 1203 points at 2 hundredths each make 5000 +
    // 2406 = 7406, sent as "74.06" with its quotes.
    const std::int64_t amount = hundredths(pool.base) + call.totalScore(board) * pool.hundredthsPerPoint;
    return {statusOk, fmt::format(R"("{}.{:02}")", amount / 100, amount % 100)};
}

} // namespace

void takeStake(Call& call, int gold, std::string_view reason) {
    call.charge(hundredths(gold), reason);
    // Widened before multiplying, so that a large stake cannot overflow an int.
    call.addScore(tavernBoardId, std::int64_t{gold} * tavernPointsPerGold);
}

void addRankings(Rulebook& rulebook) {
    rulebook.add<remote::GetTotalHonor>([](Call& call) { return call.totalScore(seasonBoardId); });
    rulebook.add<remote::GetPool>(
        [](Call& call) { return poolReply(call, seasonBoardId, balance::tavern::seasonPool); });
    rulebook.add<remote::GetPoolTavern>(
        [](Call& call) { return poolReply(call, tavernBoardId, balance::tavern::tavernPool); });
}

} // namespace orvanta
