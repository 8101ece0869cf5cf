/*
 * Drives the blend panel by tapping its buttons and compares labels, requests, gold and the items
 * left over. A blend takes two steps: a confirmSpendGold tap chooses what to spend, then blendItem
 * sends it to VerifyBlendItems. Experience items are first picked one by one on the Consumibles
 * screen, which shares its selection with Blend. Costs on screen are in whole gold, while
 * game.gold() counts hundredths.
 */
#include "collection/blend.h"
#include "collection/screens/blend_items.h"
#include "collection/stocked.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ItemBlendTest : public Stocked {
protected:
    // The first tap opens the screen that the second one acts on, so the order matters.
    ItemBlendTest() {
        game.tap("MenuActive", "SpellBook");
        game.tap("SpellBook", "openBlendItem");
    }

    void stockTokens(int rarity, int count) {
        stock([&](Call& call) {
            for (int token = 0; token < count; ++token) grantToken(call, rarity);
        });
    }

    BlendItems& panel = game.get<BlendItems>();
    const std::vector<int>& selection = game.get<Blend>().blendExpIDSelected;
};

TEST_F(ItemBlendTest, ThreeTokensBecomeOneOfTheNextRarityForExactlyTheFee) {
    stockTokens(ItemRarity::RARE, 7);
    stockTokens(ItemRarity::EPIC, 2);
    // A label counts the blends that are possible, not the tokens owned: 7 rare make 7 / 3 = 2
    // epic, and 2 epic make no legendary, which also disables that label.
    EXPECT_EQ(panel.quantityEpicTokens.text(), "Quantity 2");
    EXPECT_EQ(panel.quantityLegendTokens.text(), "Quantity 0");
    EXPECT_FALSE(panel.quantityLegendTokens.enabled());

    game.setGold(999);
    game.tap("BlendItems", "confirmSpendGoldToken", 0);
    game.tap("BlendItems", "blendItem");
    EXPECT_EQ(game.errorMenu(), "Blend Item: Not enough gold");
    EXPECT_FALSE(panel.confirmSpendMenu.active());

    game.setGold(1000);
    game.network.delay("VerifyBlendItems", 1s);
    game.tap("BlendItems", "confirmSpendGoldToken", 0);
    // The reply is held back for a second, so the second tap arrives while the first blend is
    // pending and must not send another. The count of 1 also shows that the attempt with 999 gold
    // was stopped before any request.
    game.tap("BlendItems", "blendItem");
    game.tap("BlendItems", "blendItem");
    game.advance(2s);
    EXPECT_EQ(game.network.count("VerifyBlendItems"), 1);
    EXPECT_EQ(game.gold(), 0);
    // One blend leaves 7 - 3 = 4 rare and 2 + 1 = 3 epic, enough for one more of each.
    EXPECT_EQ(panel.quantityEpicTokens.text() + panel.quantityLegendTokens.text(), "Quantity 1Quantity 1");
}

TEST_F(ItemBlendTest, APowerBlendTakesOnlyItsKindAndRarity) {
    stock([](Call& call) {
        grantPower(call, PowerKind::HONOR, ItemRarity::EPIC);
        grantPower(call, PowerKind::IRON_GEN, ItemRarity::RARE);
        for (int copy = 0; copy < 3; ++copy) grantPower(call, PowerKind::IRON_GEN, ItemRarity::EPIC);
    });
    EXPECT_EQ(panel.quantityLegendPowers[2].text(), "Quantity 1");
    // The argument 9 carries both kind and rarity: the request below has typePower 2 and
    // rarityItems 1, the rarity spent and not the one made.
    game.tap("BlendItems", "confirmSpendGoldPower", 9);
    EXPECT_EQ(panel.quantityGold.text(), "50");
    game.tap("BlendItems", "blendItem");
    EXPECT_EQ(
        game.network.lastBody("VerifyBlendItems"),
        R"({"blendItemInput":"{\"rarityItems\":1,\"typeItem\":1,\"typePower\":2,\"selectedExp\":[]}"})");
    EXPECT_EQ(game.gold(), startingGold - 5000);
    openTab(Consumibles::POWERS);
    EXPECT_THAT(shown(screen.items), ElementsAre("power/0 Epic M. Honor", "power/2 Rare Iron Gen.",
                                                 "power/2 Legendary Iron Gen."));
}

TEST_F(ItemBlendTest, AnExperienceBlendAddsUpAndLeavesTheBlendMode) {
    stockExperience(7);
    game.tap("MenuActive", "BlendExp");
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_NONE);
    // Index 3 is tapped twice and so ends up unselected, leaving 6, 0, 1, 2 and 4.
    for (const int index : {6, 0, 3, 1, 2, 4, 3}) game.tap(screen.items[index].button);
    EXPECT_EQ(screen.totalExpSelected.text() + ", " + screen.totalCost.text(), "Selected: 5 / 7, Cost: 20");
    EXPECT_EQ(screen.items[6].button.text() + screen.items[3].button.text(), "UnselectSelect");
    game.tap("BlendItems", "confirmSpendGoldExp");

    // A failed call must keep the selection and lower the loading overlay, so that blendItem can
    // simply be tapped again. The gold check further down shows that the failure cost nothing.
    game.network.refuse("VerifyBlendItems", 500);
    game.tap("BlendItems", "blendItem");
    EXPECT_THAT(selection, SizeIs(5));
    EXPECT_FALSE(game.get<Resources>().loadingFlag);

    game.network.restore("VerifyBlendItems");
    game.tap("BlendItems", "blendItem");
    EXPECT_EQ(game.gold(), startingGold - 2000);
    EXPECT_THAT(selection, IsEmpty());
    EXPECT_FALSE(screen.activeInHierarchy());
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_SPELL_BOOK);

    openTab(Consumibles::EXP);
    // The items at indices 3 and 5 remain as 400 and 600, and the five blended ones add up to
    // 1800.
    EXPECT_THAT(shown(screen.items),
                ElementsAre("item/experience 400", "item/experience 600", "item/experience 1800"));
    EXPECT_EQ(screen.items[0].button.text(), "Use");
}

TEST_F(ItemBlendTest, OnlySelectAllPassesFifty) {
    stockExperience(52);
    game.tap("MenuActive", "BlendExp");
    // Single taps stop at 50, so the last two have no effect, whereas selectAllBlend takes all 52.
    for (int index = 0; index < 52; ++index) game.tap(screen.items[index].button);
    EXPECT_THAT(selection, SizeIs(50));
    game.tap("Consumibles", "selectAllBlend");
    EXPECT_EQ(screen.totalExpSelected.text(), "Selected: 52 / 52");
    game.tap("Consumibles", "removeAllBlend");
    EXPECT_THAT(selection, IsEmpty());
    EXPECT_FALSE(screen.blendButton.enabled());
}

TEST_F(ItemBlendTest, AnImpossibleBlendCostsNothing) {
    stockTokens(ItemRarity::RARE, 2);
    stockTokens(ItemRarity::LEGEND, 3);
    stockExperience(2);
    const std::string before = game.send("GetDigitalInventory");
    // The stock makes each request fail for its own reason: two rare tokens are one short,
    // legendary has no next rarity, and power 9 does not exist. With two experience items the
    // valid indices are 0 and 1, so an empty list, a repeat, 2 and -1 are turned down, as is the
    // unknown item type 3.
    for (const char* request :
         {R"({"typeItem":0,"rarityItems":0})", R"({"typeItem":0,"rarityItems":2})",
          R"({"typeItem":1,"typePower":9})", R"({"typeItem":2,"selectedExp":[]})",
          R"({"typeItem":2,"selectedExp":[0,0]})", R"({"typeItem":2,"selectedExp":[0,2]})",
          R"({"typeItem":2,"selectedExp":[1,-1]})", R"({"typeItem":3})"}) {
        EXPECT_NE(game.refusalOf("VerifyBlendItems", "blendItemInput", request), 0) << request;
    }
    // Comparing the whole reply, ids included, also catches a blend that used up part of its items
    // before being refused.
    EXPECT_EQ(game.send("GetDigitalInventory"), before);
    EXPECT_EQ(game.gold(), startingGold);
}

} // namespace
} // namespace orvanta
