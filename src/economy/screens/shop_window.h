#pragma once

#include "economy/screens/chest_shop.h"
#include "economy/screens/power_shop.h"
#include "economy/screens/premium_features_menu.h"
#include "economy/screens/special_shop.h"
#include "economy/screens/token_shop.h"

namespace orvanta {

/// The shop's seven panels, of which one is shown. It opens on the special offers.
class ShopWindow : public Component {
public:
    explicit ShopWindow(Node& parent) : Component(parent, "ShopWindow") {}

    /// By the numbers of `ShopTab`. The powers open on the Rare ones.
    void showTab(int tab);
    /// By `ItemRarity`.
    void showPowers(int rarity);

    SpecialShop specialMenu{*this};
    PowerShop shop_1{*this, PowerShop::ShopMenuRare};
    PowerShop shop_2{*this, PowerShop::ShopMenuEpic};
    PowerShop shop_3{*this, PowerShop::ShopMenuLegend};
    ChestShop chestsMenu{*this};
    TokenShop tokenMenu{*this};
    PremiumFeaturesMenu leadersMenu{*this};

private:
    void onShown() override { showTab(ShopTab::SPECIAL); }
    void showOnly(const ShopTab& panel);

    std::array<ShopTab*, ShopTab::TAB_COUNT> tabs_{&specialMenu, &shop_1, &chestsMenu, &tokenMenu,
                                                   &leadersMenu};
    std::array<ShopTab*, ItemRarity::COUNT> powers_{&shop_1, &shop_2, &shop_3};
};

} // namespace orvanta
