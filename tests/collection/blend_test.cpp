/*
 * Plays a blend from picking three cards to the reward panel, with the clock, the network replies
 * and the web page driven by the test. The fixture signs in with a wallet and opens the blend
 * screen; pickThree fills the picks, and burn goes on to approve the page and hands back the
 * transaction. Verification follows the approval with a delay, so the tests move the clock before
 * they look at requests, the reward or the collection.
 */
#include "collection/blend.h"
#include "collection/d_inventory.h"
#include "collection/inventory.h"
#include "collection/screens/blend_rewards.h"
#include "collection/screens/blend_select.h"
#include "collection/screens/inventory_select.h"
#include "session/screens/web_panel.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::HasSubstr;

/// The starter collection holds three Common of Zeus and of Odysseus, both kind 1.
class BlendTest : public testing::Test {
protected:
    BlendTest() {
        game.signInWithWallet();
        game.tap("MenuActive", "SpellBook");
        game.tap("SpellBook", "openBlend");
    }

    void pickThree(const char* tabButton = "selectOzmarBlend") {
        game.tap("Blend_Select", tabButton);
        game.tap("Blend_Select", "selectType", 1);
        auto& cards = game.get<InventorySelect>().cards();
        // The size is read again for each pick, so every tap lands on whichever card is last at
        // that moment.
        for (int pick = 0; pick < blendSize; ++pick) game.tap(cards[cards.size() - 1].button);
    }

    // Stops one frame after the approval, before the verification request has gone out, so the
    // caller decides how much time passes next.
    std::string burn(const char* tabButton = "selectOzmarBlend") {
        pickThree(tabButton);
        game.tap("Blend", "startBlend");
        const std::string transaction = game.web.approve();
        game.frame();
        return transaction;
    }

    // Empty while the panel is closed, so one comparison checks both that a reward is shown and
    // what it says.
    std::string reward() {
        const auto& panel = game.get<BlendRewards>();
        if (!panel.active()) return "";
        return panel.imageBlend.text.text() + ' ' + panel.imageBlend.image.picture() + ' ' +
               panel.quantityExp.text();
    }

    // Rarities are joined without a separator: "Uncommon" means exactly one Zeus, and an empty
    // string means none.
    std::string zeusRarities() {
        std::string list;
        for (const OzmarsInv& ozmar : game.get<Inventory>().totalOzmars) {
            if (ozmar.OzmarsInventory == "Zeus") list += ozmar.OzmarsRarity;
        }
        return list;
    }

    int verifications() { return game.network.count("VerifyBlendTransfer"); }

    TestGame game;
};

TEST_F(BlendTest, ThreeOzmarsBecomeOneIfTheFeeIsThere) {
    // One below the fee of 25'000. The blend must stop before the web page opens, or cards could
    // be burned without the fee.
    game.setGold(24'999);
    pickThree();
    game.tap("Blend", "startBlend");
    EXPECT_EQ(game.errorMenu(), "Increase Chance: Not enought gold");
    EXPECT_FALSE(game.web.isOpen());
    game.tap("Blend_Select", "closeAction");

    game.setGold(25'000);
    const std::string transaction = burn();
    EXPECT_FALSE(game.get<WebPanel>().active());
    // The request goes out between seven and nine seconds after the approval. The three burned
    // cards are already gone by then, before their replacement arrives.
    game.advance(7s);
    EXPECT_EQ(verifications(), 0);
    EXPECT_EQ(zeusRarities(), "");
    game.advance(2s);
    EXPECT_EQ(reward(), "Uncommon ozmar/zeus 500");
    EXPECT_TRUE(game.get<Blend>().blendDone.active());
    EXPECT_EQ(zeusRarities(), "Uncommon");
    EXPECT_EQ(game.gold(), 0);

    game.tap("Blend", "closeRewards");
    // Verifies the settled transaction again. Code 2 must end it on the first try, with no panel,
    // no second Zeus and no second experience item.
    game.get<Blend>().testTxId = transaction;
    game.get<Blend>().test();
    game.advance(10s);
    EXPECT_EQ(game.timesLogged("attempt 1/20 -> code 2"), 1);
    EXPECT_EQ(reward() + zeusRarities(), "Uncommon");
    EXPECT_EQ(game.get<DInventory>().TotalDExp.size(), 1);
}

TEST_F(BlendTest, ABurnIsSettledAfterARestart) {
    burn();
    game.restart(1h);
    game.signInWithWallet();
    EXPECT_EQ(zeusRarities(), "Uncommon");
    EXPECT_EQ(game.get<DInventory>().TotalDExp.size(), 1);
}

TEST_F(BlendTest, OverlappingBlendsKeepTheirOwnValuesAndTakeTurnsOnThePanel) {
    const std::string first = burn();
    game.advance(3s);
    burn("selectHeroeBlend");
    // Changes the menu while both verifications are pending; the request below must still carry
    // the values from the time of the first burn.
    game.tap("Blend_Select", "selectRarity", 3);
    game.tap("Blend_Select", "selectType", 5);
    game.advance(6s);
    EXPECT_THAT(game.network.lastBody("VerifyBlendTransfer"),
                HasSubstr(first + R"(\",\"typeNFT\":1,\"rarityNFT\":1,\"typeOzmarHero\":1})"));
    // The second blend is verified by now too, but its reward waits until the first panel is
    // closed.
    game.advance(5s);
    EXPECT_EQ(reward(), "Uncommon ozmar/zeus 500");
    game.tap("Blend", "closeRewards");
    EXPECT_EQ(reward(), "Uncommon hero/odysseus 500");
}

TEST_F(BlendTest, ABurnThatStaysUnknownIsGivenUpAfterTwentyTries) {
    game.network.reply("VerifyBlendTransfer", "1");
    burn();
    // Code 1 means try again. The error may come only after the twentieth try, and the three
    // further minutes show that no twenty-first follows.
    game.advanceUntil([&] { return verifications() == 19; }, 19min);
    game.advance(58s);
    EXPECT_EQ(game.errorMenu(), "");
    game.advance(3min);
    EXPECT_EQ(verifications(), 20);
    EXPECT_THAT(game.errorMenu(), testing::StartsWith("Deposit Error: The amount of OZMAR"));
    EXPECT_FALSE(game.get<Blend>().verifying.active());
}

TEST_F(BlendTest, OtherRepliesEndTheVerificationWithoutAReward) {
    // The silent codes come first, since the error panel stays open.
    const std::vector<std::pair<std::string, bool>> replies{
        {"2", true}, {"3", true}, {"4", true}, {"35;{broken", false}, {"0", false}, {"x;{}", false}};
    for (const auto& [reply, silent] : replies) {
        game.network.reply("VerifyBlendTransfer", reply);
        game.get<Blend>().test();
        game.frame();
        game.advance(7s);
        // Drops what was sent before the verification, so the counts below belong to this reply
        // alone. A single verification after 70 more seconds proves that none of these replies
        // leads to a retry.
        game.network.sent.clear();
        game.advance(1s);
        EXPECT_EQ(game.network.count("UpdateInventoryData") > 0, silent) << reply;
        game.advance(70s);
        EXPECT_EQ(verifications(), 1) << reply;
        EXPECT_EQ(game.errorPanel().empty(), silent) << reply;
        EXPECT_EQ(reward() + game.errorMenu(), "") << reply;
    }
}

TEST_F(BlendTest, ARefusedPageStartsNoVerificationAndKeepsThePicks) {
    pickThree();
    game.tap("Blend", "startBlend");
    game.web.refuse();
    game.advance(20s);
    EXPECT_EQ(game.errorMenu(), "Transaction: Failed to complete the transaction");
    EXPECT_EQ(verifications(), 0);
    EXPECT_EQ(game.get<InventorySelect>().countCurrentSelectedBlend, 3);
}

TEST_F(BlendTest, KindButtonsOfAllThreeRoundsNameTheSameKind) {
    // Buttons run in rounds of nine: 11 - 9 and 20 - 18 both give kind 2, and 27 - 18 gives 9.
    // Button 28 lies past the third round and keeps its own number.
    for (const auto [button, kind] : {std::pair{2, 2}, {11, 2}, {20, 2}, {18, 9}, {27, 9}, {28, 28}}) {
        game.tap("Blend_Select", "selectType", button);
        EXPECT_EQ(game.get<InventorySelect>().typeBlendMenu, kind);
    }
}

TEST(GuestBlend, IsToldThatItNeedsAWallet) {
    TestGame game;
    game.signInAsGuest();
    game.tap("Blend", "startBlend");
    EXPECT_FALSE(game.web.isOpen());
    EXPECT_TRUE(game.get<WebPanel>().needsWallet.activeInHierarchy());
    game.tap("WebPanel", "close");
    EXPECT_FALSE(game.get<WebPanel>().active());
}

} // namespace
} // namespace orvanta
