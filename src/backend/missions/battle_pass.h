#pragma once

#include "backend/rulebook.h"
#include "missions/battle_pass_records.h"

namespace orvanta {

/// The caller's pass. Endpoints change it in place.
TotalBattlePass& battlePassOf(Call& call);

void addBattlePass(Rulebook& rulebook);

} // namespace orvanta
