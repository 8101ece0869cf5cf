#pragma once

// What must hold whatever the players and the network do. Each check throws, saying what is wrong.

#include "backend/call.h"

namespace orvanta {

void expect(bool condition, std::string_view otherwise);

/// No balance was ever negative, and no collectible has two owners.
void checkWorld(Call& call);

/// None of the caller's Ozmars and heroes is in two places, and no stock is negative.
void checkTown(Call& call);

/// The sum of the caller's entries, added up apart from the back end's own code.
std::int64_t ledgerTotal(Call& call);

/// Whether the endpoint hands out something that was earned once, so that a repeat must give nothing.
bool paysAReward(std::string_view endpoint);

/// All that a reward could add to, as a text to compare.
std::string possessions(Call& call);

} // namespace orvanta
