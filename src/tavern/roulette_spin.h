#pragma once

#include "tavern/records.h"

namespace orvanta {

/// The one spin that all the prize wheels share. Angles are in degrees, and speeds in degrees a second.
struct RouletteSpin {
    /// Sets the wheel going. The back end has credited the prize already; the spin only leads up to it.
    void start(const RouletteData& spin, std::optional<RewardsRoulette> prize) {
        initialSpeed = currentSpeed = static_cast<float>(spin.initialSpeed);
        deceleration = static_cast<float>(spin.deceleration);
        finalAngleCloud = spin.angleToFinish;
        rouletteRewards = prize;
        isSpinning = true;
    }

    float initialSpeed = 500;
    float deceleration = 50;
    float currentSpeed = 0;
    bool isSpinning = false;
    /// A press is being answered: its session check or its roll is under way.
    bool isRolling = false;
    /// Where the back end wants the wheel to stop.
    float finalAngleCloud = 0;
    /// Where the wheel stands while it is idle.
    float initialAngle = 0;
    /// The last paid roll.
    std::optional<RouletteDataCloud> rouletteData;
    /// The prize on show. It stays after its popup is closed.
    std::optional<RewardsRoulette> rouletteRewards;
};

} // namespace orvanta
