#pragma once

#include "collection/item_rules.h"
#include "economy/screens/shop_tab.h"

namespace orvanta {

/// Sells the powers of one rarity, at the price and for the time that the player's bonuses give.
class PowerShop : public ShopTab {
public:
    struct Settings {
        const char* name;
        int rarity;
        /// The older design takes the cost bonus off as a plain percentage, and knows no premium tab.
        bool older;
    };

    static constexpr Settings ShopMenuRare{"ShopMenuRare", ItemRarity::RARE};
    static constexpr Settings ShopMenuEpic{"ShopMenuEpic", ItemRarity::EPIC};
    static constexpr Settings ShopMenuLegend{"ShopMenuLegend", ItemRarity::LEGEND};
    /// Not placed in the scene.
    static constexpr Settings RarePowers{"RarePowers", ItemRarity::RARE, true};

    /// The power that lowers the training cost is not for sale: it is found in chests.
    static constexpr auto offeredKinds =
        std::to_array<int>({PowerKind::IRON_GEN, PowerKind::WOOD_GEN, PowerKind::FOOD_GEN, PowerKind::HONOR,
                            PowerKind::EXPERIENCE, PowerKind::TRAINING_TIME});

    struct PowerOffer : Offer {
        using Offer::Offer;
        Label timeValue{this, "timeValue"};
    };

    PowerShop(ShopWindow& window, Settings settings);

    Task<> buyButton(int type);
    void selectOtherRarity(int type);
    void selectOtherMenu(int type) override;

    /// By `offeredKinds`.
    List<PowerOffer> offers{this, "offers"};

private:
    void update() override;
    int goldCost() const;

    Settings settings_;
};

} // namespace orvanta
