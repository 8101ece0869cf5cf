#include "backend/economy/shops.h"

#include "backend/collection/items.h"
#include "backend/missions/battle_pass.h"
#include "backend/town.h"
#include "economy/shop_rules.h"

namespace orvanta {
namespace {

// Granting comes before charging, since it is what refuses a rarity that has no price.

std::string buyChests(Call& call) {
    const DChests chest = grantChest(call, call.recordArgument<DChests>("jsonChest").chestRarity);
    call.charge(hundredths(costChests.at(chest.chestRarity)), "Chest");
    return itemsReply(call);
}

std::string buyTokens(Call& call) {
    const DTokens token = grantToken(call, call.recordArgument<DTokens>("jsonToken").tokenRarity);
    call.charge(hundredths(costToken.at(token.tokenRarity)), "Boost token");
    return itemsReply(call);
}

std::string buyBattlePass(Call& call) {
    TotalBattlePass& pass = battlePassOf(call);
    require(!pass.PremiumPurchased, "You have the premium track already.");
    call.charge(hundredths(battlePassCost), "Battle pass");
    pass.PremiumPurchased = true;
    return toJson(pass);
}

/// Takes the place of a feature that is running.
std::string buyPremiumFeature(Call& call) {
    const int kind = call.intArgument("premiumFeatureType", PremiumKind::BUILDINGS, PremiumKind::TRAINING);
    call.charge(hundredths(premiumFeatureCost), "Premium feature");
    town(call).PremiumFeatures = {.typeSelected = kind,
                                  .dateFinish = call.now() + premiumFeatureDuration,
                                  .status = MissionStatus::RUNNING};
    return snapshotReply(call);
}

void endSpentFeature(Call& call) {
    PremiumFeaturesData& premium = town(call).PremiumFeatures;
    if (premium.dateFinish <= call.now()) premium.status = MissionStatus::STOPPED;
}

} // namespace

void addShops(Rulebook& rulebook) {
    rulebook.endpoints["BuyChests"] = buyChests;
    rulebook.endpoints["BuyTokens"] = buyTokens;
    rulebook.endpoints["BuyBattlePass"] = buyBattlePass;
    rulebook.endpoints["BuyPremiumFeature"] = buyPremiumFeature;
    // Time alone ends a feature, so that a game cannot keep one by never reporting it.
    rulebook.onCatchUp.emplace_back(endSpentFeature);
    rulebook.endpoints["FinishPremiumFeature"] = snapshotReply;
}

} // namespace orvanta
