#pragma once

#include "engine/component.h"

namespace orvanta {

/// The hub that leads to the wheels, the dice, the lottery and the tavern's ranking.
class Tavern : public Component {
public:
    explicit Tavern(Node& parent);

    /// Says how tavern points are earned.
    Panel scoresTavern{this, "scoresTavern", hidden};
    /// The points of a spin at each wheel, and then of one gold at the dice.
    List<Label> pointsText{this, "pointsText"};
};

} // namespace orvanta
