#include "backend/economy/shops.h"

#include "backend/collection/items.h"
#include "backend/missions/battle_pass.h"
#include "backend/town.h"
#include "economy/economy_functions.h"
#include "economy/shop_rules.h"

namespace orvanta {
namespace {

// Granting comes before charging, since it is what refuses a rarity that has no price.

DInventoryData buyChests(Call& call) {
    const DChests chest = grantChest(call, call.argument(remote::BuyChests::argument).chestRarity);
    call.charge(hundredths(costChests.at(chest.chestRarity)), "Chest");
    return itemsOf(call);
}

DInventoryData buyTokens(Call& call) {
    const DTokens token = grantToken(call, call.argument(remote::BuyTokens::argument).tokenRarity);
    call.charge(hundredths(costToken.at(token.tokenRarity)), "Boost token");
    return itemsOf(call);
}

TotalBattlePass buyBattlePass(Call& call) {
    TotalBattlePass& pass = battlePassOf(call);
    require(!pass.PremiumPurchased, "You have the premium track already.");
    call.charge(hundredths(battlePassCost), "Battle pass");
    pass.PremiumPurchased = true;
    return pass;
}

/// Takes the place of a feature that is running.
TotalPlayerDataJson buyPremiumFeature(Call& call) {
    const int kind =
        call.argument(remote::BuyPremiumFeature::argument, PremiumKind::BUILDINGS, PremiumKind::TRAINING);
    call.charge(hundredths(premiumFeatureCost), "Premium feature");
    town(call).PremiumFeatures = {.typeSelected = kind,
                                  .dateFinish = call.now() + premiumFeatureDuration,
                                  .status = MissionStatus::RUNNING};
    return snapshotOf(call);
}

void endSpentFeature(Call& call) {
    PremiumFeaturesData& premium = town(call).PremiumFeatures;
    if (premium.dateFinish <= call.now()) premium.status = MissionStatus::STOPPED;
}

} // namespace

void addShops(Rulebook& rulebook) {
    rulebook.add<remote::BuyChests>(buyChests);
    rulebook.add<remote::BuyTokens>(buyTokens);
    rulebook.add<remote::BuyBattlePass>(buyBattlePass);
    rulebook.add<remote::BuyPremiumFeature>(buyPremiumFeature);
    // Time alone ends a feature, so that a game cannot keep one by never reporting it.
    rulebook.onCatchUp.emplace_back(endSpentFeature);
    rulebook.add<remote::FinishPremiumFeature>(snapshotOf);
}

} // namespace orvanta
