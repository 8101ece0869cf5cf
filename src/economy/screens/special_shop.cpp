/*
 * Sells the battle pass and lottery tickets, with the state kept in `BattlePass` and `Lottery` and
 * copied to the widgets on each update. Both purchases check the gold first, then call the back
 * end, then refresh the balance. The `loaded` flag limits the requests for ticket counts to one
 * round per visit.
 */
#include "economy/screens/special_shop.h"

#include "economy/economy_functions.h"
#include "economy/lottery.h"
#include "economy/shop_rules.h"
#include "missions/battle_pass.h"
#include "session/resources.h"

namespace orvanta {

SpecialShop::SpecialShop(ShopWindow& window) : ShopTab(window, "SpecialShop", SPECIAL) {
    expose("buttonBattlePass", &SpecialShop::buttonBattlePass);
    expose("buyTickets", &SpecialShop::buyTickets);
    battlePassButton.setNumber(battlePassCost);
    passTiers.setText(fmt::format("{} tiers", battlePassTiers));
    costTickets.setNumber(Lottery::costGold);
}

void SpecialShop::update() {
    const auto& pass = get<BattlePass>().battlePass;
    if (pass && pass->PremiumPurchased) battlePassButton.hide();

    auto& lottery = get<Lottery>();
    // The exchange sets the flag before the requests start, so later frames don't send them again
    // while the replies are pending.
    if (!std::exchange(loaded, true)) {
        drop(lottery.GetAmountTotalTickets());
        drop(lottery.GetAmountUserTickets());
    }
    amountTotalTickets.setText(fmt::format("{} Remaining", lottery.quantityTotalTickets));
    // The label shows tickets used, not tickets left: with a limit of 10 and 4 remaining it reads
    // "6 / 10". The subtraction is done in 64 bits so that it can't overflow an int.
    amountUserTickets.setText(fmt::format(
        "{} / {}", std::int64_t{Lottery::maxPerUser} - lottery.quantityUserRemaining, Lottery::maxPerUser));
    costTickets.setRefusal(lottery.saleRefusal());
}

Task<> SpecialShop::buttonBattlePass() {
    if (!affords(battlePassCost, "Buying battle pass")) co_return;
    co_await buyBattlePass();
    co_await get<Resources>().getPlayerBalance();
}

Task<> SpecialShop::buyBattlePass() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    auto pass = co_await get<Functions>().call<remote::BuyBattlePass>();
    log().info("BUY BATTLE PASS: {}", toJson(pass));
    get<BattlePass>().battlePass = std::move(pass);
}

Task<> SpecialShop::buyTickets() {
    if (!affords(Lottery::costGold, "Buying lottery ticket")) co_return;
    auto& lottery = get<Lottery>();
    co_await lottery.BuyTicket();
    // The counts are asked for after the purchase has finished, so that they include the new
    // ticket.
    co_await lottery.GetAmountTotalTickets();
    co_await lottery.GetAmountUserTickets();
    co_await get<Resources>().getPlayerBalance();
    co_await lottery.GetTicketsCurrentWeek();
}

void SpecialShop::selectOtherMenu(int type) {
    loaded = false;
    ShopTab::selectOtherMenu(type);
}

void SpecialShop::close() {
    loaded = false;
    ShopTab::close();
}

} // namespace orvanta
