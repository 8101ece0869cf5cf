/*
 * Draws 3000 free spins and checks that each square's share lies within 0.02 of its weight.
 */
#include "backend/balance.h"
#include "backend/tavern/wheels.h"
#include "support/shares.h"
#include "support/test_game.h"
#include "tavern/reward_rules.h"

#include <cmath>

namespace orvanta {

TEST(WheelDraws, EachSquareComesUpAsOftenAsItsWeight) {
    TestGame game;
    game.signInAsGuest();
    Shares squares(numberOfSquares);
    game.inspect([&](Call& call) {
        for (int spin = 0; spin < 3000; ++spin) {
            const float angle = grantFreeSpin(call).rouletteData.angleToFinish;
            // Stop angles must be exact multiples of the width, or the cast below would drop a
            // remainder and count the wrong square.
            ASSERT_EQ(std::fmod(angle, squareWidth), 0) << angle;
            squares.add(static_cast<int>(angle / squareWidth));
        }
    });
    squares.expectNear(balance::tavern::squareWeights, 0.02);
}

} // namespace orvanta
