#pragma once

// What the wheels and the login streak give, and how a reward is shown.

#include "collection/item_rules.h"
#include "tavern/records.h"

#include <array>

namespace orvanta {

/// A piece that a reward does not determine is empty.
struct RewardLook {
    std::string picture;
    /// The quantity, or the rarity of a power or a token.
    std::string amount;
    std::string name;
};

RewardLook rewardLook(const RewardsRoulette& reward);

/// A reward of a kind that has neither a type nor a rarity.
constexpr RewardsRoulette plainReward(int kind, int quantity) {
    return {kind, RewardKind::NO_TYPE, 0, quantity};
}

/// Resources, by `PackKind`, or troops, by their type.
constexpr RewardsRoulette typedReward(int kind, int type, int quantity) {
    return {kind, type, 0, quantity};
}

/// One chest, token or power.
constexpr RewardsRoulette itemReward(int kind, int rarity, int type = RewardKind::NO_TYPE) {
    return {kind, type, rarity, 1};
}

inline constexpr int numberOfSquares = 8;
inline constexpr float fullTurn = 360;
inline constexpr float squareWidth = fullTurn / numberOfSquares;

/// Square i is under the pointer when the wheel's angle is i times `squareWidth`.
struct Wheel {
    /// In whole gold.
    int stake;
    std::array<RewardsRoulette, numberOfSquares> prizes;
};

/// By `Roulette::typeRoulette`.
inline constexpr std::array<Wheel, 3> stakeWheels{{
    {100,
     {plainReward(RewardKind::GOLD, 50), typedReward(RewardKind::RESOURCE, PackKind::WOOD, 400),
      plainReward(RewardKind::GOLD, 200), plainReward(RewardKind::EXPERIENCE, 250),
      itemReward(RewardKind::CHEST, ChestRarity::BRONZE), typedReward(RewardKind::TROOPS, 1, 5),
      plainReward(RewardKind::HONOR, 25), plainReward(RewardKind::GOLD, 1000)}},
    {500,
     {plainReward(RewardKind::GOLD, 250), typedReward(RewardKind::RESOURCE, PackKind::IRON, 2000),
      plainReward(RewardKind::GOLD, 1000), plainReward(RewardKind::EXPERIENCE, 1500),
      itemReward(RewardKind::CHEST, ChestRarity::SILVER),
      itemReward(RewardKind::POWER, ItemRarity::EPIC, PowerKind::EXPERIENCE),
      typedReward(RewardKind::TROOPS, 4, 25), plainReward(RewardKind::GOLD, 5000)}},
    {1000,
     {plainReward(RewardKind::GOLD, 500), typedReward(RewardKind::RESOURCE, PackKind::FOOD, 4500),
      plainReward(RewardKind::GOLD, 2000),
      itemReward(RewardKind::POWER, ItemRarity::LEGEND, PowerKind::HONOR),
      itemReward(RewardKind::CHEST, ChestRarity::GOLD), itemReward(RewardKind::TOKEN, ItemRarity::LEGEND),
      plainReward(RewardKind::HONOR, 300), plainReward(RewardKind::GOLD, 10000)}},
}};

inline constexpr Wheel freeWheel{
    0,
    {plainReward(RewardKind::GOLD, 20), typedReward(RewardKind::RESOURCE, PackKind::IRON, 300),
     plainReward(RewardKind::HONOR, 20), plainReward(RewardKind::EXPERIENCE, 200),
     itemReward(RewardKind::CHEST, ChestRarity::BRONZE),
     itemReward(RewardKind::POWER, ItemRarity::RARE, PowerKind::WOOD_GEN),
     typedReward(RewardKind::TROOPS, 0, 5), plainReward(RewardKind::GOLD, 250)}};

/// The angle of the square's centre that is nearest. Of two that are equally near, the lower wins.
float nearestSquareCentre(float angle);

inline constexpr int streakLength = 7;

/// By day. `RewardKind::NOTHING` is a free spin.
inline constexpr std::array<RewardsRoulette, streakLength> streakRewards{
    typedReward(RewardKind::RESOURCE, PackKind::WOOD, 200),
    typedReward(RewardKind::RESOURCE, PackKind::FOOD, 250),
    typedReward(RewardKind::RESOURCE, PackKind::IRON, 300),
    plainReward(RewardKind::EXPERIENCE, 500),
    typedReward(RewardKind::TROOPS, 0, 10),
    itemReward(RewardKind::TOKEN, ItemRarity::RARE),
    plainReward(RewardKind::NOTHING, 1)};

} // namespace orvanta
