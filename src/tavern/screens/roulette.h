#pragma once

#include "engine/component.h"
#include "tavern/screens/reward_cell.h"

namespace orvanta {

/// A prize wheel. The back end picks and credits the prize; the wheel plays the `RouletteSpin` that leads to
/// it.
class Roulette : public Component {
public:
    enum Type : int { STAKE_100, STAKE_500, STAKE_1000, FREE = 4 };

    Roulette(Node& parent, Type type);

    Task<> StartSpin();
    /// Pays for a spin of this wheel, and takes in what it gave.
    Task<> getRouletteData();
    void SnapToNearestReward();
    void ShowRewards();
    float PredictFinalAngle() const;
    int PredictWinningSquare() const;

    /// Clockwise, in degrees.
    float angle() const { return wheel.state().rotation; }

    const Type typeRoulette;

    Panel wheel{this, "wheel"};
    /// The one that was won is selected while the wheel rests on it.
    List<RewardCell> squares{this, "squares", numberOfSquares};
    Button button{this, "button", hidden};
    Label goldText{this, "goldText", hidden};

protected:
    void onShown() override;

private:
    void update() override;
    void turn(float seconds);

    const Wheel& rules_;
    Instant lastFrame_;
};

/// The wheel of the daily reward and the adverts, which show it while their spin runs.
class FreeRoulette : public Roulette {
public:
    explicit FreeRoulette(Node& parent) : Roulette(parent, FREE) {}

private:
    void onShown() override;
};

} // namespace orvanta
