/*
 * Settles the tavern's wheels: the server draws the winning square, gives its prize, and then
 * works out the motion that ends there. The stake wheels and the free wheel share one routine. A
 * stake wheel first reads the starting angle from the call and takes the stake, while the free
 * wheel starts from 0 and takes none. The angle shapes the motion but has no say in the draw.
 */
#include "backend/tavern/wheels.h"

#include "backend/balance.h"
#include "backend/collection/items.h"
#include "backend/tavern/rankings.h"
#include "backend/tavern/rewards.h"
#include "backend/town.h"
#include "engine/numbers.h"
#include "tavern/reward_rules.h"
#include "tavern/tavern_functions.h"

#include <cmath>

namespace orvanta {
namespace {

/// Picks a square, gives its prize, and works out the push that brings the wheel to rest on it.
RouletteDataCloud spin(Call& call, const Wheel& wheel, float initialAngle) {
    using namespace balance::tavern;
    static_assert(std::ssize(squareWeights) == numberOfSquares);

    const int square = call.random().weighted(squareWeights);
    grantReward(call, wheel.prizes.at(square), "wheel prize");

    const float angleToFinish = squareWidth * static_cast<float>(square);
    // The remainder is the shortest way round, between minus half a turn and plus half a turn, so
    // the distance stays within half a turn of `wheelTurns` whole turns whatever angle the caller
    // sends.
    const float distance = wheelTurns * fullTurn + std::remainder(angleToFinish - initialAngle, fullTurn);
    // The speed comes from v * v = 2 * a * d: a constant deceleration uses it up over exactly this
    // distance.
    return {.deceleration = wheelDeceleration,
            .initialSpeed = saturate(std::sqrt(2 * wheelDeceleration * distance)),
            .angleToFinish = angleToFinish,
            .winningSquare = square};
}

// Serves every stake wheel, so they all share the argument name and the reply type of wheel 0.
ProducedReply<remote::RollRouletteOn<0>> rollRoulette(Call& call, const Wheel& wheel) {
    const std::optional<float> initialAngle = parseFloat(call.argument(remote::RollRouletteOn<0>::argument));
    require(initialAngle.has_value(), "The wheel's angle is not a number.", Refusal::BadRequest);
    takeStake(call, wheel.stake, "wheel stake");
    const RouletteDataCloud roll = spin(call, wheel, *initialAngle);
    return {roll, wheel.prizes.at(roll.winningSquare), itemsOf(call), snapshotOf(call)};
}

} // namespace

FreeSpin grantFreeSpin(Call& call) {
    const RouletteDataCloud roll = spin(call, freeWheel, 0);
    return {{roll.deceleration, roll.initialSpeed, roll.angleToFinish},
            freeWheel.prizes.at(roll.winningSquare)};
}

void addWheels(Rulebook& rulebook) {
    // The endpoints are types numbered at compile time, so the index sequence adds one for each
    // entry of `stakeWheels`. Inside the handler the number is a constant and needs no capture.
    [&]<std::size_t... wheel>(std::index_sequence<wheel...>) {
        (rulebook.add<remote::RollRouletteOn<wheel>>(
             [](Call& call) { return rollRoulette(call, stakeWheels[wheel]); }),
         ...);
    }(std::make_index_sequence<stakeWheels.size()>{});
}

} // namespace orvanta
