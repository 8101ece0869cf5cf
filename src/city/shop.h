#pragma once

#include "engine/component.h"

#include <array>

namespace orvanta {

/// A countdown for each power in each grade. Nothing starts one yet: the powers that a player activates
/// are timed by `Powers`.
class Shop : public Component {
public:
    enum : int {
        POWER_M_HONOR_COMMON,
        POWER_M_EXP_COMMON,
        POWER_IRON_GEN_COMMON,
        POWER_WOOD_GEN_COMMON,
        POWER_FOOD_GEN_COMMON,
        POWER_TRAINING_COST_COMMON,
        POWER_TRAINING_DUR_COMMON,
        POWER_M_HONOR_RARE,
        POWER_M_EXP_RARE,
        POWER_IRON_GEN_RARE,
        POWER_WOOD_GEN_RARE,
        POWER_FOOD_GEN_RARE,
        POWER_TRAINING_COST_RARE,
        POWER_TRAINING_DUR_RARE,
        POWER_M_HONOR_EPIC,
        POWER_M_EXP_EPIC,
        POWER_IRON_GEN_EPIC,
        POWER_WOOD_GEN_EPIC,
        POWER_FOOD_GEN_EPIC,
        POWER_TRAINING_COST_EPIC,
        POWER_TRAINING_DUR_EPIC,
        POWER_COUNT
    };

    explicit Shop(Node& parent) : Component(parent, "Shop") {}

    /// A countdown stops in the second after it has reached 0.
    void startPowerTime1();

    /// In seconds.
    std::array<int, POWER_COUNT> remainingTime{};
    std::array<bool, POWER_COUNT> enablePower{};

private:
    void start() override { lastTime.restart(now()); }
    void update() override { startPowerTime1(); }

    SecondTicker lastTime;
};

} // namespace orvanta
