#pragma once

#include "economy/screens/shop_tab.h"

namespace orvanta {

/// Sells the battle pass's premium track and the lottery's tickets.
class SpecialShop : public ShopTab {
public:
    explicit SpecialShop(ShopWindow& window);

    Task<> buttonBattlePass();
    Task<> buyBattlePass();
    Task<> buyTickets();
    void selectOtherMenu(int type) override;
    void close() override;

    /// Whether the ticket counts have been asked for since the tab was shown.
    bool loaded = false;

    // The buttons that buy, which show the prices.
    Button battlePassButton{this, "battlePassButton"};
    Button costTickets{this, "costTickets"};

    Label passTiers{this, "passTiers"};
    Label amountTotalTickets{this, "amountTotalTickets"};
    Label amountUserTickets{this, "amountUserTickets"};

private:
    void update() override;
};

} // namespace orvanta
