#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// What the ledger calls the gold that is bet on a roll.
inline constexpr std::string_view diceStakeReason = "dice stake";

void addDice(Rulebook& rulebook);

} // namespace orvanta
