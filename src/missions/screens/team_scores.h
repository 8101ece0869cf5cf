#pragma once

#include "engine/widgets.h"

namespace orvanta {

/// Both teams' scores in the team event, and a bar that they share by them.
struct TeamScores : Panel {
    using Panel::Panel;

    void SetScores(std::int64_t teamA, std::int64_t teamB);
    /// Held between 0 and 1.
    void ApplyFraction(float f) { targetFraction.setValue(f); }

    Label pointsAText{this, "pointsAText"};
    Label pointsBText{this, "pointsBText"};
    /// Team A's share, which fills the bar from the left.
    Slider targetFraction{this, "targetFraction"};
};

} // namespace orvanta
