#include "backend/town.h"
#include "city/cards.h"
#include "session/player.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <set>

namespace orvanta {
namespace {

TEST(Cards, ANewcomerHasNoPickDue) {
    TestGame game;
    game.signInAsGuest();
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
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3U);

    game.restart();
    game.signInAsGuest();
    auto& cards = game.get<Cards>();
    game.network.reply("CheckCardSelection", "");
    game.network.refuse("CheckCardTemp", 500);
    game.await(cards.CheckCardSelection());
    game.await(cards.CheckCardTemp());
    EXPECT_TRUE(cards.GameCardsData.value().FlagToSelectCards);
    EXPECT_EQ(cards.GameTempCards.value().TypeCardsTemp, offer);
}

} // namespace
} // namespace orvanta
