/*
 * Registers the whole tavern, wheels, dice, daily rewards and rankings, through one call on the
 * rulebook.
 */
#include "backend/tavern/daily_rewards.h"
#include "backend/tavern/dice.h"
#include "backend/tavern/rankings.h"
#include "backend/tavern/wheels.h"

namespace orvanta {

void addTavernEndpoints(Rulebook& rulebook) {
    addWheels(rulebook);
    addDice(rulebook);
    addDailyRewards(rulebook);
    addRankings(rulebook);
}

} // namespace orvanta
