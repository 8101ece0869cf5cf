#include "backend/tavern/daily_rewards.h"
#include "backend/tavern/rankings.h"

namespace orvanta {

void addTavernEndpoints(Rulebook& rulebook) {
    addDailyRewards(rulebook);
    addRankings(rulebook);
}

} // namespace orvanta
