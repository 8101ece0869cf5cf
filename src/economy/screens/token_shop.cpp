/*
 * Fills one offer per rarity from the shop's tables and buys a token when its button is clicked.
 * The rarity is the index throughout: for the texts, the price, the count of owned tokens and the
 * purchase.
 */
#include "economy/screens/token_shop.h"

#include "collection/d_inventory.h"
#include "economy/shop_rules.h"
#include "session/resources.h"

namespace orvanta {

TokenShop::TokenShop(ShopWindow& window) : ShopTab(window, "TokenShop", TOKENS) {
    for (int rarity = 0; rarity < ItemRarity::COUNT; ++rarity) {
        const int count = tokenBonusCount[rarity];
        Offer& offer = offers[rarity];
        offer.describe(tokenPictures[rarity], itemRarityNames[rarity],
                       fmt::format("For {} h, raises {} randomly chosen {} by {}%", tokenDuration / 1h, count,
                                   count == 1 ? "bonus" : "bonuses", tokenBonus));
        offer.goldValue.setNumber(costToken[rarity]);
        // `rarity` is captured by value, so each button keeps its own number after the loop has
        // moved on.
        offer.goldValue.onClick = [this, rarity] { run(buyButton(rarity)); };
    }
}

void TokenShop::update() {
    for (int rarity = 0; rarity < offers.size(); ++rarity) {
        offers[rarity].setOwned(
            std::ranges::count(get<DInventory>().TotalDToken, rarity, &DTokens::tokenRarity));
    }
}

Task<> TokenShop::buyButton(int type) {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    // `at` throws for a number that is no rarity, before anything is bought.
    if (!affords(costToken.at(type))) co_return;
    co_await buyTokens(
        {.tokenRarity = type, .tokenId = std::to_string(get<DInventory>().TotalDToken.size())});
}

} // namespace orvanta
