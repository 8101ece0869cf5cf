#pragma once

#include "collection/item_records.h"
#include "engine/component.h"
#include "services/functions.h"

namespace orvanta {

class ShopWindow;

/// One thing for sale. scenes/economy/OfferRow.qml draws a row of them.
struct Offer : Panel {
    using Panel::Panel;

    void describe(std::string_view picture, std::string_view name, std::string_view effect);
    void setOwned(std::ptrdiff_t count);

    Image image{this, "image"};
    Label title{this, "title"};
    Label description{this, "description"};
    /// Blank while the player has none.
    Label owned{this, "owned"};
    /// The button that buys, which shows the price.
    Button goldValue{this, "goldValue"};
};

/// What the panels of the shop window share: switching tabs, closing, and the look at the gold.
class ShopTab : public Component {
public:
    enum : int { SPECIAL, POWERS, CHESTS, TOKENS, PREMIUM, TAB_COUNT };

    /// The tab's own number, and one that names no tab, change nothing.
    virtual void selectOtherMenu(int type);
    virtual void close();

protected:
    ShopTab(ShopWindow& window, std::string name, int tabNumber);

    /// Tells the player when the price, in whole gold, is too high.
    bool affords(int price, std::string_view header = "Buying Power") const;
    /// Takes the item lists that a purchase gives back.
    Task<> buyItem(Task<DInventoryData> purchase);

    ShopWindow& window_;

private:
    int tabNumber_;
};

} // namespace orvanta
