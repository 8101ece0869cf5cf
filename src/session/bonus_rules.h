#pragma once

#include "session/rules.h"

namespace orvanta {

/// Where one kind of bonus comes from, in whole percent. Boost tokens, Ozmar sets, trophies and the like
/// have no line of their own, so the total may be more than the rest together.
struct BonusBreakdown {
    int total = 0;
    int research = 0;
    int cards = 0;
    int staking = 0;
    int ozmars = 0;
    int powers = 0;
    int powerUp = 0;
    int building = 0;
    int event = 0;
    int collection = 0;
};

/// A share that the records lack counts as 0.
BonusBreakdown breakDownBonus(int kind, const BonusData& bonus, const TotalBuildingsData& town);

} // namespace orvanta
