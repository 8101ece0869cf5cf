/*
 * Runs a prize wheel from the press of its button to the prize popup. StartSpin checks the
 * session, the wheel's state and the gold; getRouletteData then sends the resting angle and stores
 * the answer in the RouletteSpin that the wheels share. From there update turns the wheel frame by
 * frame until its speed is used up, and the wheel snaps to the angle that the back end chose. The
 * flag isRolling covers the request and isSpinning the movement.
 */
#include "tavern/screens/roulette.h"

#include "collection/d_inventory.h"
#include "economy/rewarded_ads_button.h"
#include "engine/text.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/utility.h"
#include "tavern/daily_rewards.h"
#include "tavern/screens/roulette_rewards.h"
#include "tavern/tavern_functions.h"

#include <cmath>

namespace orvanta {
namespace {

// A stake wheel's type doubles as its position in stakeWheels, so the enum must keep the order of
// that table.
const Wheel& wheelOf(Roulette::Type type) {
    return type == Roulette::FREE ? freeWheel : stakeWheels.at(type);
}

using RollReply = remote::RollRouletteOn<0>::Reply;

/// Spins the wheel at that position of `stakeWheels`.
template <std::size_t wheel = 0>
Task<RollReply> rollWheel(Functions& functions, std::size_t position, std::string angle) {
    // Each wheel has a server function of its own, chosen at compile time, so the position is
    // compared with 0, 1 and 2 in turn.
    if constexpr (wheel < stakeWheels.size()) {
        if (position == wheel) return functions.call<remote::RollRouletteOn<wheel>>(std::move(angle));
        return rollWheel<wheel + 1>(functions, position, std::move(angle));
    } else {
        throw std::out_of_range("There is no such wheel.");
    }
}

std::string nameOf(Roulette::Type type) {
    return type == Roulette::FREE ? "FreeRoulette" : fmt::format("Roulette{}", wheelOf(type).stake);
}

} // namespace

Roulette::Roulette(Node& parent, Type type)
    : Component(parent, nameOf(type), hidden), typeRoulette(type), rules_(wheelOf(type)) {
    for (int square = 0; square < numberOfSquares; ++square) squares[square].draw(rules_.prizes[square]);
    button.setText(fmt::format("Spin for {} gold", rules_.stake));
    button.onClick = [this] { run(StartSpin()); };
    goldText.setActive(type != FREE);
}

Task<> Roulette::StartSpin() {
    auto& spin = get<RouletteSpin>();
    if (spin.isRolling) co_return;
    // Raised before the first co_await, so a second press during the wait stops at the check
    // above.
    const RaisedFlag underWay{spin.isRolling};

    const bool holdsSession = co_await get<Resources>().holdsSession();
    if (!holdsSession || spin.isSpinning || typeRoulette == FREE) co_return;
    if (!get<Resources>().canAfford(rules_.stake)) {
        get<ErrorMenu>().open("Roulette", "Not enough gold");
        co_return;
    }
    // Fills spin.rouletteData, which the next line dereferences.
    co_await getRouletteData();
    const RouletteDataCloud& roll = *spin.rouletteData;
    spin.start({roll.deceleration, roll.initialSpeed, roll.angleToFinish}, spin.rouletteRewards);
}

Task<> Roulette::getRouletteData() {
    auto& spin = get<RouletteSpin>();
    auto& resources = get<Resources>();
    const RaisedFlag busy{get<Utility>().isLoadingData};
    const RaisedFlag overlay{resources.loadingFlag};

    const std::string sentAngle = formatNumber(spin.initialAngle);
    if (typeRoulette != STAKE_100) log().info("initial angle: {}", sentAngle);
    const auto parts = co_await rollWheel(get<Functions>(), typeRoulette, sentAngle);
    parts.requireEveryPart();
    log().debug("Roulette Data Roullete: {}", parts.text(0));
    log().debug("Roulette Data Rewards: {}", parts.text(1));
    log().debug("Roulette Data Inventory: {}", parts.text(2));

    // The parts keep the order of RollRoulette's Reply: movement, prize, inventory, player data.
    spin.rouletteData = parts.get<0>();
    spin.rouletteRewards = parts.get<1>();
    get<DInventory>().reloadDInventory(parts.get<2>());
    resources.updateAllData(parts.get<3>());
    co_await resources.getPlayerBalance();
    co_await resources.updateResources();
}

void Roulette::onShown() {
    // Without this, the time spent hidden would count as one long frame.
    lastFrame_ = now();
    squares.selectOnly(-1);
}

void Roulette::update() {
    auto& spin = get<RouletteSpin>();
    const Instant moment = now();
    const std::chrono::duration<float> frameTime = moment - std::exchange(lastFrame_, moment);
    if (spin.isSpinning) {
        turn(std::max(frameTime.count(), 0.0F));
    } else {
        spin.initialAngle = angle();
    }

    if (typeRoulette == FREE) return;
    button.setActive(!spin.isSpinning);
    button.setEnabled(!spin.isRolling);
    goldText.setText(get<Resources>().goldText());
}

void Roulette::turn(float seconds) {
    auto& spin = get<RouletteSpin>();
    squares.selectOnly(-1);
    wheel.setRotation(std::fmod(angle() + spin.currentSpeed * seconds, fullTurn));
    // A wheel that does not slow down would never show its prize.
    const bool slows = spin.deceleration > 0;
    // The wheel turns first and slows afterwards: at speed 300 and deceleration 50, a frame of 0.5
    // s turns it by 150 degrees and leaves 275. With no deceleration it stops after a single step.
    spin.currentSpeed = slows ? std::max(spin.currentSpeed - spin.deceleration * seconds, 0.0F) : 0;
    if (spin.currentSpeed > 0) return;

    spin.isSpinning = false;
    log().debug("Final angle client: {}", formatNumber(angle()));
    SnapToNearestReward();
    ShowRewards();
}

void Roulette::SnapToNearestReward() {
    auto& spin = get<RouletteSpin>();
    // Uses the back end's angle and not the one the frames added up to, so uneven frame times
    // cannot change the square shown.
    spin.initialAngle = nearestSquareCentre(spin.finalAngleCloud);
    wheel.setRotation(spin.initialAngle);
    squares.selectOnly(saturate(spin.initialAngle / squareWidth));
}

void Roulette::ShowRewards() {
    get<Roulette_Rewards>().showOnTop();
    get<DailyRewards>().endFreeSpin();
    get<RewardedAdsButton>().endFreeSpin();
}

float Roulette::PredictFinalAngle() const {
    // Braking distance is speed squared over twice the deceleration: 300 and 50 give 900 degrees.
    // It counts from the present angle, so it holds only before the wheel starts to move.
    const auto& spin = get<RouletteSpin>();
    return std::fmod(spin.initialSpeed * spin.initialSpeed / (2 * spin.deceleration) + angle(), fullTurn);
}

int Roulette::PredictWinningSquare() const {
    // Half a square is added because squares are centred on their angles: with a width of 45, an
    // angle of 100 becomes 122.5, which lies in square 2.
    return saturate(std::fmod(PredictFinalAngle() + squareWidth / 2, fullTurn) / squareWidth);
}

void FreeRoulette::onShown() {
    Roulette::onShown();
    // No angle is sent for a free spin, so the back end aims it from 0.
    wheel.setRotation(0);
}

} // namespace orvanta
