/*
 * Turns a reward record into the picture, amount and name to show for it, and finds the wheel
 * square nearest to an angle. rewardLook switches on the kind of reward and reads the rest from
 * lookup tables, indexed by resPowerType or by rarityType. Neither function keeps state, so the
 * result depends on the arguments alone.
 */
#include "tavern/reward_rules.h"

#include "city/training_rules.h"
#include "engine/lookup.h"

#include <cmath>

namespace orvanta {
namespace {

RewardLook lookOf(std::string_view picture, std::string_view amount, std::string_view name) {
    return {std::string{picture}, std::string{amount}, std::string{name}};
}

} // namespace

RewardLook rewardLook(const RewardsRoulette& reward) {
    const int type = reward.resPowerType;
    const std::string quantity = std::to_string(reward.quantity);
    const std::string_view rarity = valueAt(itemRarityNames, reward.rarityType);
    switch (reward.typeReward) {
    case RewardKind::GOLD:
        return {"resource/gold", quantity, "Gold"};
    case RewardKind::RESOURCE:
        return lookOf(valueAt(packKinds, type).picture, quantity, valueAt(packKinds, type).name);
    case RewardKind::EXPERIENCE:
        return lookOf(experiencePicture, quantity, "Experience");
    case RewardKind::HONOR:
        return {"resource/honor", quantity, "Honor"};
    // The metal and the picture both come from the rarity. An entry without a metal name gives
    // plain "Chest", which avoids a name that starts with a space.
    case RewardKind::CHEST: {
        const auto [metal, picture] = valueAt(chestKinds, reward.rarityType);
        return lookOf(picture, quantity, metal.empty() ? "Chest" : std::string{metal} + " chest");
    }
    case RewardKind::POWER:
        return lookOf(valueAt(powerKinds, type).picture, rarity, valueAt(powerKinds, type).name);
    case RewardKind::TOKEN:
        return lookOf(valueAt(tokenPictures, reward.rarityType), rarity, "Boost token");
    case RewardKind::TROOPS:
        return lookOf(troopPicture(type), quantity, valueAt(troopNames, type));
    default:
        return {};
    }
}

float nearestSquareCentre(float angle) {
    float nearest = 0;
    float leastDistance = fullTurn;
    for (int square = 0; square < numberOfSquares; ++square) {
        const float centre = squareWidth * static_cast<float>(square);
        // The remainder is the shortest way round the circle, from -180 to 180. For 350 degrees,
        // square 0 is 10 away and square 7, at 315, is 35 away, so the result is 0, not 360.
        const float distance = std::abs(std::remainder(centre - angle, fullTurn));
        if (distance < leastDistance) {
            nearest = centre;
            leastDistance = distance;
        }
    }
    return nearest;
}

} // namespace orvanta
