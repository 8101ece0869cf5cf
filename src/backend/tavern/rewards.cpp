/*
 * Turns a reward's description into the actual grant, choosing by its kind which other part of the
 * game delivers it. Kinds that come as separate items are granted one at a time, the others in a
 * single call with the whole quantity.
 */
#include "backend/tavern/rewards.h"

#include "backend/collection/items.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"

namespace orvanta {
namespace {

constexpr std::string_view unknownReward = "There is no such reward.";

int resourceOf(int packKind) {
    // A null pointer means that no pack has this kind, and the call is refused before anything is
    // granted.
    const PackTraits* pack = elementAt(packKinds, packKind);
    require(pack != nullptr, unknownReward, Refusal::BadRequest);
    return pack->resource;
}

void repeat(int times, const auto& grant) {
    for (int granted = 0; granted < times; ++granted) grant();
}

} // namespace

void grantReward(Call& call, const RewardsRoulette& reward, std::string_view reason) {
    const int quantity = reward.quantity;
    // Without this check, a quantity of zero would pass through repeat and grant nothing, yet look
    // like success.
    require(quantity > 0, unknownReward, Refusal::BadRequest);
    switch (reward.typeReward) {
    case RewardKind::GOLD:
        return call.pay(hundredths(quantity), reason);
    case RewardKind::RESOURCE:
        return grantResource(call, resourceOf(reward.resPowerType), static_cast<float>(quantity));
    case RewardKind::EXPERIENCE:
        grantExperienceItem(call, quantity);
        return;
    case RewardKind::HONOR:
        return grantHonor(call, quantity);
    case RewardKind::CHEST:
        return repeat(quantity, [&] { grantChest(call, reward.rarityType); });
    case RewardKind::POWER:
        return repeat(quantity, [&] { grantPower(call, reward.resPowerType, reward.rarityType); });
    case RewardKind::TOKEN:
        return repeat(quantity, [&] { grantToken(call, reward.rarityType); });
    case RewardKind::TROOPS:
        return grantTroops(call, reward.resPowerType, quantity);
    // NOTHING ends here too, so a caller whose reward table contains it must handle it beforehand,
    // as claimDailyReward does.
    default:
        throw Refusal(Refusal::BadRequest, std::string(unknownReward));
    }
}

} // namespace orvanta
