#pragma once

#include "support/test_game.h"

namespace orvanta {

template <class Range>
const auto& pick(Random& random, const Range& choices) {
    return choices[random.between(0, static_cast<int>(choices.size()) - 1)];
}

/// One tap, drag or typed text.
struct Move {
    /// The control, the same for every row of a list and every value.
    std::string kind;
    /// Which row, or what value.
    std::string detail;
    /// The `order` of the panel that it is on. The highest is in front.
    int layer = 0;
    bool closes = false;
    std::function<void()> make;
    /// Low for a large number, which few lists reach.
    double weight = 1;
};

/// What a player could do on the pop-up or the menu in front, or else in the town.
/// Inputs mostly get one of the given texts.
std::vector<Move> tappableMoves(TestGame& game, Random& random, std::span<const std::string> texts);

/// Any handler of any active component, whether or not a control calls it.
Move strayMove(TestGame& game, Random& random);

} // namespace orvanta
