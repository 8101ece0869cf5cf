/*
 * Checks the bonus cards that a player may pick on reaching certain levels, from the back end's
 * answers to the menu that shows them. A test raises the level directly in the back end, which
 * makes an offer of three cards due, and then picks or rerolls by tapping. Picks and rerolls are
 * sent to the back end, and the tests follow their effect on the bonuses, the gold and the next
 * offer.
 */
#include "backend/town.h"
#include "city/cards.h"
#include "city/screens/card_selection.h"
#include "session/bonus.h"
#include "session/menu_management.h"
#include "session/player.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <set>

namespace orvanta {
namespace {

TEST(Cards, ANewcomerHasNoPickDue) {
    TestGame game;
    game.signInAsGuest();
    // Compared as text, so the names and order of the fields count too. A slot with 99 holds no
    // card.
    EXPECT_EQ(
        game.send("CheckCardSelection"),
        R"({"FlagToSelectCards":false,"TypeCardsSelected":[99,99,99,99,99,99,99,99,99,99],)"
        R"("IsClaimedCard":[false,false,false,false,false,false,false,false,false,false],"QuantityReroll":3})");
    EXPECT_EQ(game.send("CheckCardTemp"), R"({"TypeCardsTemp":[]})");
    EXPECT_FALSE(game.get<Player>().GamePlayerData.ClaimNewCard);
}

TEST(Cards, AnOfferComesWithTheFifthLevelAndOutlastsRestartsAndFailures) {
    TestGame game;
    game.signInAsGuest();
    game.arrange([](Call& call) { town(call).User.CurrentLevel = 5; });
    EXPECT_TRUE(game.get<Player>().GamePlayerData.ClaimNewCard);
    const std::vector offer = fromJson<TempCards>(game.send("CheckCardTemp")).TypeCardsTemp;
    // A set drops duplicates, so a size of 3 means three different cards.
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3U);

    game.restart();
    game.signInAsGuest();
    auto& cards = game.get<Cards>();
    // One call gets an empty answer and the other a failure; neither may wipe what the game
    // learned at sign-in, and the offer must still be the one from before the restart.
    game.network.reply("CheckCardSelection", "");
    game.network.refuse("CheckCardTemp", 500);
    game.await(cards.CheckCardSelection());
    game.await(cards.CheckCardTemp());
    EXPECT_TRUE(cards.GameCardsData.value().FlagToSelectCards);
    EXPECT_EQ(cards.GameTempCards.value().TypeCardsTemp, offer);
}

class CardMenuTest : public testing::Test {
protected:
    CardMenuTest() { game.signInAsGuest(); }

    void reachLevel(int level) {
        game.arrange([&](Call& call) { town(call).User.CurrentLevel = level; });
    }

    void pick(int position) {
        game.tap("CardSelection", "selectCard", position);
        game.tap("CardSelection", "confirmCard");
    }

    // Looked up at each use, not kept as a reference, because a test here restarts the game.
    CardSelection& menu() { return game.get<CardSelection>(); }
    std::vector<int> offer() { return game.get<Cards>().GameTempCards.value().TypeCardsTemp; }
    bool townIsTappable() { return game.get<menuManagement>().BuildingsImage[0].active(); }

    TestGame game;
};

TEST_F(CardMenuTest, ShowsTheOfferAndSendsThePositionOfTheCardPicked) {
    // A fixed offer in place of the drawn one, so that the texts are known. The last entry, 25,
    // shows no card, and a tap on its place asks nothing.
    game.network.reply("CheckCardTemp", R"({"TypeCardsTemp":[7,12,25]})");
    reachLevel(5);
    CardFace& card = menu().cards[1];
    EXPECT_EQ(card.title.text(), "Population Growth");
    EXPECT_EQ(card.cardBonus[0].text(), "+10% Training Cost");
    EXPECT_EQ(card.cardBonus[1].text(), "+10% Population");
    EXPECT_EQ(card.cardBonus[2].text(), "-10% Training Time");

    EXPECT_FALSE(menu().cards[2].active());
    game.tap("CardSelection", "selectCard", 2);
    EXPECT_FALSE(menu().confirmPanel.active());

    pick(1);
    EXPECT_EQ(menu().confirmText.text(), "Are you sure you want Population Growth");
    // The position in the offer is sent, not the card's own number, 12.
    EXPECT_EQ(game.network.lastBody("SetNewCard"), R"({"cardNumber":1})");
}

TEST_F(CardMenuTest, APickedCardChangesItsThreeBonusesAndGivesTheTownBack) {
    reachLevel(5);
    EXPECT_TRUE(menu().activeInHierarchy());
    EXPECT_FALSE(townIsTappable());
    const CardTraits& card = bonusCards.at(offer().at(2));
    // A copy from before the pick. The card must add 10 to two bonuses and take 10 from a third,
    // both in the total and in the part that comes from cards.
    BonusData expected = game.get<Bonus>().GameBonusData;
    for (std::vector<int>* percents : {&expected.TotalBonus, &expected.CardBonus}) {
        percents->at(card.firstRaised) += 10;
        percents->at(card.secondRaised) += 10;
        percents->at(card.lowered) -= 10;
    }

    pick(2);
    EXPECT_EQ(game.get<Bonus>().GameBonusData.TotalBonus, expected.TotalBonus);
    EXPECT_EQ(game.get<Bonus>().GameBonusData.CardBonus, expected.CardBonus);
    EXPECT_FALSE(menu().activeInHierarchy());
    EXPECT_TRUE(townIsTappable());

    // A second pick falls due at level 10, but the menu has already opened in this run and waits
    // for the next start.
    reachLevel(10);
    game.await(game.get<Cards>().CheckCardSelection());
    EXPECT_FALSE(menu().activeInHierarchy()) << "The menu opens once in a run.";
    game.restart();
    game.signInAsGuest();
    EXPECT_TRUE(menu().activeInHierarchy());
}

TEST_F(CardMenuTest, TwoPicksDueAtOnceEachHaveTheirOwnOffer) {
    // Jumping straight to level 10 makes the picks of levels 5 and 10 due together, so the menu
    // stays open after the first.
    reachLevel(10);
    const int first = offer().at(0);
    pick(0);
    ASSERT_TRUE(menu().activeInHierarchy());
    EXPECT_THAT(offer(), testing::Not(testing::Contains(first)));
    const int second = offer().at(0);
    pick(0);
    // No pick is due any more, so this one adds nothing: the two cards stand in the order picked
    // and the third slot still holds 99.
    EXPECT_THAT(game.send("SetNewCard", "cardNumber", 1),
                testing::HasSubstr(fmt::format("[{},{},99,", first, second)));
}

TEST_F(CardMenuTest, ThreeRerollsCostAHundredGoldEach) {
    // There is no offer to replace yet.
    EXPECT_EQ(game.refusalOf("RerollCard"), 409);
    reachLevel(5);
    // One hundredth short of the 100 gold that a reroll costs.
    game.setGold(9999);
    game.tap(menu().rerollButton);
    EXPECT_EQ(game.errorMenu(), "Reroll Cards: Not enough gold");
    EXPECT_EQ(game.refusalOf("RerollCard"), 10001);

    game.setGold(30'000);
    for (const char* left : {"2 / 3", "1 / 3", "0 / 3"}) {
        const std::vector before = offer();
        game.tap(menu().rerollButton);
        EXPECT_EQ(menu().quantityReroll.text(), left);
        // No card of the offer just replaced may come back in the new one.
        EXPECT_THAT(offer(), testing::Each(testing::Not(testing::AnyOfArray(before))));
    }
    EXPECT_EQ(game.gold(), 0);

    // With gold for three more, only the used-up rerolls can be the reason for the refusal, hence
    // 409 and not 10001.
    game.setGold(30'000);
    EXPECT_FALSE(menu().rerollButton.enabled());
    EXPECT_EQ(game.refusalOf("RerollCard"), 409);
    // Positions run from 0 to 2.
    EXPECT_EQ(game.refusalOf("SetNewCard", "cardNumber", 3), 400);
}

TEST_F(CardMenuTest, StillWorksAfterCallsWithoutAReply) {
    reachLevel(5);
    // The empty answers stand in for the back end's, so it never sees these two requests: the
    // count stays at 3 and the pick is still due.
    game.network.reply("RerollCard", "");
    game.network.reply("SetNewCard", "");
    game.tap(menu().rerollButton);
    pick(0);
    EXPECT_EQ(menu().quantityReroll.text(), "3 / 3");

    // Requests for a pick reach the back end again, and the same tap now goes through and closes
    // the menu.
    game.network.restore("SetNewCard");
    pick(0);
    EXPECT_FALSE(menu().activeInHierarchy());
}

} // namespace
} // namespace orvanta
