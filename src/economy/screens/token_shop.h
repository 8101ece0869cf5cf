/*
 * Declares the token tab, whose purchases go through the shared `buyItem`.
 */
#pragma once

#include "collection/item_records.h"
#include "collection/item_rules.h"
#include "economy/economy_functions.h"
#include "economy/screens/shop_tab.h"

namespace orvanta {

/// Sells the three boost tokens.
class TokenShop : public ShopTab {
public:
    explicit TokenShop(ShopWindow& window);

    Task<> buyButton(int type);
    // The back end's reply holds the item lists, which `buyItem` puts in the inventory before it
    // refreshes the balance.
    Task<> buyTokens(DTokens token) { return buyItem(get<Functions>().call<remote::BuyTokens>(token)); }

    /// By `ItemRarity`.
    List<Offer> offers{this, "offers", ItemRarity::COUNT};

private:
    void update() override;
};

} // namespace orvanta
