/*
 * Drives the shop window as a player would and compares the result with what the back end
 * recorded. The fixture signs in, opens the shop and gives the tests shortcuts to bring up a
 * panel, read its labels and buy a premium feature. Purchases are checked twice over: the client
 * should refuse without sending anything when gold is short, and the back end must refuse by
 * itself when a request reaches it directly. Gold is counted in hundredths, so a price can be
 * missed by the smallest possible amount. Time moves only through the simulated clock.
 */
#include "backend/economy/lottery.h"
#include "collection/d_inventory.h"
#include "economy/premium_features.h"
#include "economy/screens/shop_window.h"
#include "missions/battle_pass.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/utility.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;

// Starts each test signed in with the shop open. The members depend on their order, since the
// window and its panels are looked up in the game declared above them.
class Shops : public testing::Test {
protected:
    Shops() {
        game.signInAsGuest();
        game.tap("MenuActive", "Shop");
    }

    // Leaves just the given panel active, without going through the tabs, then runs a frame so
    // that its labels are current when they are read.
    void show(ShopTab& panel) {
        for (ShopTab* each : panels) each->setActive(each == &panel);
        game.frame();
    }

    // Joins the names without a separator, so two panels showing at once would fail a comparison
    // with one name. A closed shop gives an empty string, because activity is judged through the
    // whole hierarchy.
    std::string shownPanels() const {
        std::string names;
        for (const ShopTab* panel : panels) names += panel->activeInHierarchy() ? panel->name() : "";
        return names;
    }

    // Changes only the totals held by the client; the back end's figures stay as they were.
    void setPowerBonuses(int percent) {
        auto& totals = game.get<Bonus>().GameBonusData.TotalBonus;
        totals.at(Bonus::PowerCostBonus) = totals.at(Bonus::PowerDurationBonus) = percent;
    }

    std::string priceAndTime(PowerShop& panel) {
        show(panel);
        return panel.offers[5].goldValue.text() + ", " + panel.offers[5].timeValue.text();
    }

    // Taps the confirmation in any case, so with too little gold it also shows that a refused
    // offer cannot be confirmed.
    void buyFeature(int kind) {
        show(premium);
        game.tap(premium.offers[kind].goldValue);
        game.tap("PremiumFeaturesMenu", "confirmPremiumFeature");
    }

    TestGame game;
    ShopWindow& shop = game.get<ShopWindow>();
    PremiumFeaturesMenu& premium = shop.leadersMenu;
    std::array<ShopTab*, 7> panels{&shop.specialMenu, &shop.shop_1,    &shop.shop_2,     &shop.shop_3,
                                   &shop.chestsMenu,  &shop.tokenMenu, &shop.leadersMenu};
};

TEST_F(Shops, SellEverythingAtExactlyItsPriceAndNotForAHundredthLess) {
    struct Purchase {
        int price;
        std::string endpoint;
        std::function<void()> buy;
        // Powers, chests and tokens share this message, so only the other purchases name their
        // own.
        std::string refusal = "Buying Power: Not enough gold";
    };
    const auto offer = [&](auto& panel, int index) {
        // The index is copied because it is a parameter that is gone when the purchase runs. The
        // panel belongs to the shop window and outlives the list, so a reference is enough.
        return [&, index] {
            show(panel);
            game.tap(panel.offers[index].goldValue);
        };
    };
    const auto special = [&](const char* handler) {
        return [&, handler] { game.tap("SpecialShop", handler); };
    };
    const std::vector<Purchase> purchases{
        {15000, "BuyBattlePass", special("buttonBattlePass"), "Buying battle pass: Not enough gold"},
        {10, "BuyTicket", special("buyTickets"), "Buying lottery ticket: Not enough gold"},
        {200, "BuyPowers", offer(shop.shop_1, 0)},
        {500, "BuyPowers", offer(shop.shop_2, 3)},
        {1000, "BuyPowers", offer(shop.shop_3, 5)},
        {500, "BuyChests", offer(shop.chestsMenu, 0)},
        {1000, "BuyChests", offer(shop.chestsMenu, 1)},
        {2500, "BuyChests", offer(shop.chestsMenu, 2)},
        {5000, "BuyChests", offer(shop.chestsMenu, 3)},
        {10000, "BuyChests", offer(shop.chestsMenu, 4)},
        {50, "BuyTokens", offer(shop.tokenMenu, 0)},
        {150, "BuyTokens", offer(shop.tokenMenu, 1)},
        {300, "BuyTokens", offer(shop.tokenMenu, 2)},
        {700, "BuyPremiumFeature", [&] { buyFeature(2); }, "Incorrect Amount: Amount above the game balance"},
    };
    for (const auto& [price, endpoint, buy, refusal] : purchases) {
        SCOPED_TRACE(fmt::format("{} for {}", endpoint, price));
        // For the ticket at 10 gold this sets 999 hundredths. The client has to refuse by itself,
        // so the network must not see the endpoint at all.
        game.setGold(hundredths(price) - 1);
        game.network.sent.clear();
        buy();
        EXPECT_EQ(game.errorMenu(), refusal);
        EXPECT_EQ(game.network.count(endpoint), 0);
        EXPECT_FALSE(game.get<Resources>().loadingFlag);
        game.get<ErrorMenu>().close();

        // Gold is set again for each purchase, so earlier ones have no influence, and a correct
        // price leaves exactly nothing.
        game.setGold(hundredths(price));
        buy();
        EXPECT_EQ(game.errorMenu() + game.errorPanel(), "");
        EXPECT_EQ(game.gold(), 0);
        EXPECT_EQ(game.get<Resources>().currentGold.text(), "0");
    }

    EXPECT_EQ(game.network.lastBody("BuyPremiumFeature"), R"({"premiumFeatureType":"2"})");
    EXPECT_TRUE(game.get<BattlePass>().battlePass->PremiumPurchased);
    EXPECT_FALSE(shop.specialMenu.battlePassButton.active());
    const auto& items = game.get<DInventory>();
    // Items are listed in the order of buying, so the last index of each kind is the last offer
    // bought above. A refused attempt that still added an item would shift them.
    EXPECT_EQ(items.TotalDChest.at(4).chestRarity, ChestRarity::DIAMOND);
    EXPECT_EQ(items.TotalDToken.at(1).tokenRarity, ItemRarity::EPIC);
    EXPECT_EQ(items.TotalDPowers.at(2).powerType, PowerKind::TRAINING_TIME);
    EXPECT_EQ(items.TotalDPowers.at(2).powerRarity, ItemRarity::LEGEND);
}

TEST_F(Shops, ANewcomerAffordsATicketAPowerAndChests) {
    game.tap("SpecialShop", "buyTickets");
    show(shop.shop_1);
    game.tap(shop.shop_1.offers[0].goldValue);
    show(shop.tokenMenu);
    game.tap(shop.tokenMenu.offers[2].goldValue);
    show(shop.chestsMenu);
    game.tap(shop.chestsMenu.offers[0].goldValue);
    game.tap(shop.chestsMenu.offers[0].goldValue);

    // 10 + 200 + 300 + 1000 is 1510, which leaves 3490 of the 5000 gold that a new player starts
    // with.
    EXPECT_EQ(game.gold(), hundredths(5000 - 10 - 200 - 300 - 2 * 500));
    EXPECT_EQ(shop.chestsMenu.offers[0].owned.text(), "Owned: 2");
    EXPECT_EQ(game.network.lastBody("BuyPowers"),
              R"({"jsonPower":"{\"powerType\":2,\"powerRarity\":0,\"powerId\":\"0\"}"})");
    EXPECT_EQ(game.network.lastBody("BuyTokens"), R"({"jsonToken":"{\"tokenRarity\":2,\"tokenId\":\"0\"}"})");
    EXPECT_EQ(game.network.lastBody("BuyChests"), R"({"jsonChest":"{\"chestRarity\":0,\"chestId\":\"1\"}"})");
}

TEST_F(Shops, TheBackEndGivesNothingForBadArgumentsOrTooLittleGold) {
    const std::string itemsBefore = game.send("GetDigitalInventory");
    // Five chest rarities exist, 0 to 4, so 5 is the first one past the end. 4294967296 is 2^32
    // and would turn into a valid 0 if it were cut to 32 bits; 1.5 would become 1 if its fraction
    // were dropped.
    for (const std::string bad : {"-1", "1.5", "5", "4294967296", "1e99", "\"many\"", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(game.refusalOf("BuyChests", "jsonChest", R"({"chestRarity":)" + bad + "}"), 0);
        EXPECT_NE(game.refusalOf("BuyTokens", "jsonToken", R"({"tokenRarity":)" + bad + "}"), 0);
        EXPECT_NE(game.refusalOf("BuyPowers", "jsonPower", R"({"powerRarity":)" + bad + "}"), 0);
        // Here the value stands alone instead of inside a record, so the item as a whole has the
        // wrong shape.
        EXPECT_NE(game.refusalOf("BuyChests", "jsonChest", bad), 0);
        EXPECT_NE(game.refusalOf("BuyPremiumFeature", "premiumFeatureType", bad), 0);
        EXPECT_NE(game.refusalOf("ClaimTicket", "lotteryID", bad), 0);
    }
    EXPECT_EQ(game.gold(), hundredths(5000));

    // 9.99 gold is a hundredth short of the ticket, the cheapest thing on sale, so every purchase
    // below must fail for lack of gold.
    game.setGold(999);
    EXPECT_EQ(game.refusalOf("BuyChests", "jsonChest", R"({"chestRarity":0})"), Refusal::NotEnoughGold);
    EXPECT_EQ(game.refusalOf("BuyTokens", "jsonToken", R"({"tokenRarity":0})"), Refusal::NotEnoughGold);
    EXPECT_EQ(game.refusalOf("BuyPremiumFeature", "premiumFeatureType", "0"), Refusal::NotEnoughGold);
    EXPECT_EQ(game.refusalOf("BuyBattlePass"), Refusal::NotEnoughGold);
    EXPECT_EQ(game.refusalOf("BuyTicket"), Refusal::NotEnoughGold);
    EXPECT_EQ(game.send("GetDigitalInventory"), itemsBefore);

    // After one battle pass exactly the price of a second is left, so the conflict can only come
    // from already owning it.
    game.setGold(hundredths(30'000));
    game.send("BuyBattlePass");
    EXPECT_EQ(game.refusalOf("BuyBattlePass"), Refusal::Conflict);
    EXPECT_EQ(game.gold(), hundredths(15'000));
}

TEST_F(Shops, AFailedPurchaseKeepsWhatThePlayerHadAndLiftsTheOverlay) {
    game.setGold(hundredths(20'000));
    // One real purchase comes first, so that there is a chest to lose when the next reply cannot
    // be read.
    game.await(shop.chestsMenu.buyButton(0));
    game.network.reply("BuyChests", "not a record");
    game.network.disconnect("BuyBattlePass");

    EXPECT_THROW(game.await(shop.chestsMenu.buyButton(0)), ReadError);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
    EXPECT_EQ(game.get<DInventory>().TotalDChest.size(), 1);

    // A tap has no caller to receive the exception, so the failure must appear on the error panel,
    // and the button must stay for another try.
    game.tap("SpecialShop", "buttonBattlePass");
    EXPECT_NE(game.errorPanel(), "");
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
    EXPECT_TRUE(shop.specialMenu.battlePassButton.active());
}

TEST_F(Shops, EveryPanelLeadsToEveryOtherTabAndBackToTheTown) {
    EXPECT_EQ(shownPanels(), "SpecialShop");
    // Seven panels share five tabs: the three power panels all belong to tab 1, which opens the
    // rare one when reached from elsewhere.
    const std::array tabOfPanel{0, 1, 1, 1, 2, 3, 4};
    const std::array opened{"SpecialShop", "ShopMenuRare", "ChestShop", "TokenShop", "PremiumFeaturesMenu"};
    for (std::size_t from = 0; from < panels.size(); ++from) {
        const std::string& name = panels[from]->name();
        for (int tab = -1; tab <= 5; ++tab) {
            show(*panels[from]);
            game.tap(name, "selectOtherMenu", tab);
            // The tab a panel already belongs to changes nothing, so the epic panel stays epic on
            // tab 1. Tabs -1 and 5 do not exist and are ignored; the condition also keeps them
            // from being used as an index below.
            const bool stays = tab == tabOfPanel[from] || tab < 0 || tab > 4;
            EXPECT_EQ(shownPanels(), stays ? name : opened.at(tab)) << name << " to " << tab;
        }
        game.tap(name, "close");
        EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::TOWN);
        EXPECT_FALSE(shop.activeInHierarchy());
        game.tap("MenuActive", "Shop");
        // Whichever panel was closed, the shop opens on the special one again.
        EXPECT_EQ(shownPanels(), "SpecialShop");
    }

    show(shop.shop_2);
    // The current rarity and values outside 0 to 2 leave the panel as it is.
    for (const int rarity : {1, 3, -1}) game.tap("ShopMenuEpic", "selectOtherRarity", rarity);
    EXPECT_EQ(shownPanels(), "ShopMenuEpic");
    game.tap("ShopMenuEpic", "selectOtherRarity", 2);
    EXPECT_EQ(shownPanels(), "ShopMenuLegend");
}

TEST_F(Shops, PowersFollowTheBonusesAndNeverLastLessThanNoTime) {
    const auto labels = [&](int percent) {
        setPowerBonuses(percent);
        return std::array{priceAndTime(shop.shop_1), priceAndTime(shop.shop_2), priceAndTime(shop.shop_3)};
    };
    EXPECT_THAT(labels(0), ElementsAre("200, 12 h", "500, 6 h", "1000, 3 h"));
    // At 10 percent a price is divided by 1.1 and cut: 200 becomes 181. Rare powers last longer,
    // 12 h * 1.1 giving 13, while the others get shorter, 6 h * 0.9 giving 5.
    EXPECT_THAT(labels(10), ElementsAre("181, 13 h", "454, 5 h", "909, 2 h"));
    // At 300 percent the shorter times would be negative, as in 6 h * (1 - 3), and are held at 0.
    EXPECT_THAT(labels(300), ElementsAre("50, 48 h", "125, 0 h", "250, 0 h"));

    PowerShop older{shop, PowerShop::RarePowers};
    // This panel is not in the fixture's list, so show() would only hide the others; it has to be
    // opened by itself.
    older.show();
    setPowerBonuses(10);
    // Here 10 percent is taken off the price, 200 * 0.9, instead of dividing by 1.1 as the
    // window's own panels do.
    EXPECT_EQ(priceAndTime(older), "180, 13 h");
    older.selectOtherMenu(ShopTab::PREMIUM);
    EXPECT_EQ(shownPanels(), "");
}

TEST_F(Shops, TicketsAreCountedOncePerVisitAndStopAtThePlayersLimit) {
    SpecialShop& special = shop.specialMenu;
    // Many frames pass in three seconds, yet the count may be requested only once for the visit.
    game.advance(3s);
    EXPECT_EQ(game.network.count("GetAmountUserTickets"), 1);
    EXPECT_EQ(special.amountUserTickets.text(), "0 / 10");

    // Bought behind the client's back, these nine appear only after the panel is left and visited
    // again.
    for (int bought = 0; bought < 9; ++bought) game.send("BuyTicket");
    game.tap("SpecialShop", "selectOtherMenu", ShopTab::CHESTS);
    game.tap("ChestShop", "selectOtherMenu", ShopTab::SPECIAL);
    EXPECT_EQ(special.amountUserTickets.text(), "9 / 10");
    EXPECT_TRUE(special.costTickets.enabled());

    game.tap("SpecialShop", "buyTickets");
    // The tenth ticket reaches the player's limit while 490 of the week's 500 are still for sale,
    // so the hint has to name the limit and not a sell-out.
    EXPECT_EQ(special.amountTotalTickets.text(), "490 Remaining");
    EXPECT_EQ(special.costTickets.state().hint, "Weekly limit reached");
    EXPECT_EQ(game.refusalOf("BuyTicket"), Refusal::Conflict);
    EXPECT_EQ(game.gold(), hundredths(4900));
}

TEST_F(Shops, TicketsSellOut) {
    // Blank tickets that belong to nobody leave one of the 500. The player buys it and, with a
    // single ticket, is far from the personal limit.
    game.inspect([](Call& call) { thisWeeksLottery(call).tickets.resize(499); });
    game.tap("SpecialShop", "buyTickets");
    EXPECT_EQ(shop.specialMenu.costTickets.state().hint, "Sold out this week");
    EXPECT_EQ(game.refusalOf("BuyTicket"), Refusal::Conflict);
}

TEST_F(Shops, APremiumFeatureCountsDownIsReplacedAndIsReportedOnce) {
    buyFeature(PremiumKind::BUILDINGS);
    EXPECT_EQ(premium.confirmText.text(), "The advantage costs 700 gold. Are you sure?");
    EXPECT_FALSE(premium.confirmMenu.active());
    // 72 h less 61 s is 71:58:59. The request to finish in the next line comes too early and must
    // not end the feature.
    game.advance(61s);
    game.await(game.get<PremiumFeatures>().FinishPremiumFeatures());
    EXPECT_EQ(premium.offers[0].endTime.text(), "71:58:59");

    // Replacing a running feature asks a different question, unlocks the old offer and starts a
    // full 72 h instead of carrying over the time left.
    buyFeature(PremiumKind::RESEARCH);
    EXPECT_EQ(premium.confirmText.text(),
              "There is already an active benefit, do you want to replace the benefit?");
    EXPECT_FALSE(premium.offers[0].locked.active());
    EXPECT_EQ(premium.offers[0].endTime.text(), "");
    EXPECT_EQ(premium.offers[1].endTime.text(), "72:00:00");

    // One second remains after these two steps. The feature then runs out while data is loading,
    // which must hold back the report and leave the countdown at zero.
    game.skip(72h - 2s);
    game.advance(1s);
    game.network.sent.clear();
    game.get<Utility>().isLoadingData = true;
    game.advance(5s);
    EXPECT_TRUE(premium.offers[1].locked.active());
    EXPECT_EQ(premium.offers[1].endTime.text(), "00:00:00");

    game.get<Utility>().isLoadingData = false;
    // Once loading is over the report goes out, and only once although five seconds of frames
    // follow.
    game.advance(5s);
    EXPECT_FALSE(premium.offers[1].locked.active());
    EXPECT_EQ(game.network.count("FinishPremiumFeature"), 1);
}

TEST_F(Shops, ARefusedPremiumFeatureLeavesNoConfirmationBehindItsRefusal) {
    game.setGold(hundredths(PremiumFeatures::COST) - 1);
    buyFeature(PremiumKind::TRAINING);
    EXPECT_EQ(game.errorMenu(), "Incorrect Amount: Amount above the game balance");
    EXPECT_FALSE(premium.confirmMenu.active());
    game.get<ErrorMenu>().close();

    game.setGold(hundredths(PremiumFeatures::COST));
    game.network.refuse("BuyPremiumFeature", 500);
    buyFeature(PremiumKind::TRAINING);
    // Gives the failed request time to run its course before the error is read.
    game.advance(15s);
    EXPECT_EQ(game.get<ErrorHandler>().errorCodeLabel.text(), "Error Code: 500");
    EXPECT_FALSE(premium.confirmMenu.active());
    EXPECT_EQ(game.gold(), hundredths(PremiumFeatures::COST));
}

TEST_F(Shops, APremiumFeatureTakesEffectAndEndsOnTheBackEndWithoutAReport) {
    const auto upgrade = [&](int kind) {
        return game.refusalOf("SetUpgradeBuilding", "upgradeJson", std::to_string(kind));
    };
    // The second upgrade is refused only because this one is running, so the test cannot go on
    // without it.
    ASSERT_EQ(upgrade(producers[0].building), 0);
    EXPECT_EQ(upgrade(producers[1].building), Refusal::Conflict);
    buyFeature(PremiumKind::BUILDINGS);
    EXPECT_EQ(upgrade(producers[1].building), 0);

    // With the client's report cut off, the back end has to judge the end by time alone, and at
    // exactly 72 h the feature no longer runs.
    game.network.disconnect("FinishPremiumFeature");
    game.skip(72h);
    EXPECT_FALSE(premiumRuns(fromJson<TotalPlayerDataJson>(game.send("GetResources")).PremiumFeatures,
                             PremiumKind::BUILDINGS));
}

} // namespace
} // namespace orvanta
