#pragma once

#include "session/rules.h"

namespace orvanta {

struct Bonus : BonusKind {
    BonusData GameBonusData;

    /// The player's whole percentage for a kind of bonus.
    int total(int kind) const { return totalBonus(GameBonusData, kind); }
};

} // namespace orvanta
