#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// Charges a stake of whole gold, and adds its points to the tavern's board.
void takeStake(Call& call, int gold, std::string_view reason);

void addRankings(Rulebook& rulebook);

} // namespace orvanta
