/*
 * Fills a season's ranking with the total honour, the token pool and a row for each positive
 * score. What differs between the boards comes in as Terms: the prizes, the call that asks for the
 * pool, the level formula and whether to log progress. loadConfig waits for the profiles, the
 * honour and the pool in turn, and only then draws, so a failure in any of them leaves the old
 * rows standing.
 */
#include "tavern/screens/pool_ranking.h"

#include "engine/lookup.h"
#include "engine/text.h"
#include "session/player.h"
#include "session/resources.h"
#include "tavern/tavern_functions.h"

namespace orvanta {

PoolRanking::PoolRanking(Node& parent, std::string name, BoardSource source, Terms terms)
    : Ranking(parent, std::move(name), source, terms.prizes), terms_(terms) {}

void PoolRanking::update() {
    Ranking::update();
    SeasonFinish.setText(countdown("Season", get<Player>().endSeason));
}

Task<> PoolRanking::getTotalHonor() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    totalHonor = co_await get<Functions>().call<remote::GetTotalHonor>();
    if (terms_.logsProgress) log().info("Result Leaderboard: {}", totalHonor);
}

Task<> PoolRanking::getPool() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const WWW_Response reply = co_await terms_.pool(get<Functions>());
    // The body is a decimal number in quotation marks, of which the whole part counts.
    const std::string amount = valueAt(split(reply.body, '"'), 1);
    totalOZMAR = required(parseInt64(split(amount, '.').front()), "a number");
}

Task<> PoolRanking::loadConfig() {
    const auto profiles = co_await get<Player>().GetAllConfig();
    if (terms_.logsProgress) log().info("finished result config");
    co_await getTotalHonor();
    co_await getPool();
    totalHonorText.setNumber(totalHonor);
    totalOzmarText.setNumber(totalOZMAR);

    rankingObj.clear();
    for (const Result& entry : scoreData.results) {
        if (entry.score <= 0) continue;
        addRow(entry.playerId, lookOf(entry.playerId, accountName(entry.playerName), profiles),
               placeOf(entry, Reach::AboveThreshold));
    }
}

Ranking::Place PoolRanking::ownPlace(const CurrentPlayer& entry) const {
    // A score equal to a threshold has reached it here, but not in the rows above. With
    // countedLevel, a first threshold of 100 and a score of 100, this shows level 2 and the row
    // level 1.
    return placeOf(entry, Reach::AtThreshold);
}

Ranking::Place PoolRanking::placeOf(const Result& entry, Reach reach) const {
    const int level = terms_.level(entry.score, get<Player>().TotalHonorAllLevels, reach);
    return {entry.rank,
            fmt::format("Lvl {}: {}", level, colored(scoreColor, ' ' + formatNumber(entry.score)))};
}

} // namespace orvanta
