/*
 * Declares the chest tab: one offer per rarity and, beside it, a hidden panel that lists the
 * chances.
 */
#pragma once

#include "collection/item_records.h"
#include "collection/item_rules.h"
#include "economy/economy_functions.h"
#include "economy/screens/shop_tab.h"

namespace orvanta {

/// Sells the five chests, and says what each may hold.
class ChestShop : public ShopTab {
public:
    // One prize in a description: the label's own text is the prize's name, with its picture and
    // percentage as children.
    struct Chance : Label {
        using Label::Label;
        Image image{this, "image"};
        Label percent{this, "percent"};
    };

    struct Description : Panel {
        Description(Node* parent, std::string name) : Panel(parent, std::move(name), hidden) {}

        Label summary{this, "summary"};
        List<Chance> chances{this, "chances"};
    };

    explicit ChestShop(ShopWindow& window);

    Task<> buyButton(int type);
    // The price is checked in buyButton before this call; a new caller has to do the same.
    Task<> buyChests(DChests chest) { return buyItem(get<Functions>().call<remote::BuyChests>(chest)); }
    void infoChests(int type);
    void closeInfo(int type);

    /// By `ChestRarity`.
    List<Offer> offers{this, "offers", ChestRarity::COUNT};
    Description infoBronze{this, "infoBronze"};
    Description infoSilver{this, "infoSilver"};
    Description infoGold{this, "infoGold"};
    Description infoPlatinum{this, "infoPlatinum"};
    Description infoDiamond{this, "infoDiamond"};

private:
    void update() override;

    // Lets a rarity pick its panel, so the order must be that of ChestRarity. The pointers lead to
    // members of this same object and would not follow a copy.
    std::array<Description*, ChestRarity::COUNT> descriptions_{&infoBronze, &infoSilver, &infoGold,
                                                               &infoPlatinum, &infoDiamond};
};

} // namespace orvanta
