#pragma once

#include "backend/rulebook.h"
#include "tavern/records.h"

namespace orvanta {

struct FreeSpin {
    RouletteData rouletteData;
    RewardsRoulette rouletteReward;
};

/// Spins the free wheel for the caller, and gives them its prize.
FreeSpin grantFreeSpin(Call& call);

void addWheels(Rulebook& rulebook);

} // namespace orvanta
