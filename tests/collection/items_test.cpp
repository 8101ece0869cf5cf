/*
 * Covers the client's stores of items, tokens and powers: how they fill from a reply, what they
 * keep when a call fails and what they work out without one. Most tests prepare the network or the
 * store first, then await one call and inspect the same store. The first one goes through the back
 * end and a restart instead.
 */
#include "backend/collection/items.h"
#include "collection/active_tokens.h"
#include "collection/d_inventory.h"
#include "collection/holdings.h"
#include "collection/powers.h"
#include "session/resources.h"

namespace orvanta {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using ItemsTest = Holdings;

TEST_F(ItemsTest, GrantedItemsAreThereAtTheNextStart) {
    game.inspect([](Call& call) {
        grantResourcePack(call, PackKind::FOOD, 250);
        grantChest(call, ChestRarity::DIAMOND);
        grantToken(call, ItemRarity::EPIC);
        grantPower(call, PowerKind::TRAINING_TIME, ItemRarity::LEGEND);
        grantExperienceItem(call, 35);
        // TOTAL_POWERS is the number of kinds and not a kind, so it is refused like the negative
        // quantity. Both exceptions are caught here, and the five grants before them stand.
        EXPECT_THROW(grantPower(call, PowerKind::TOTAL_POWERS, ItemRarity::RARE), Refusal);
        EXPECT_THROW(grantResourcePack(call, PackKind::IRON, -5), Refusal);
    });
    // Ids come from one sequence shared by all the lists, in the order of the grants.
    EXPECT_EQ(
        game.send("GetDigitalInventory"),
        R"({"TotalDResources":[{"resourceType":2,"resourceQuantity":250,"resourceId":"1"}],)"
        R"("TotalDChests":[{"chestRarity":4,"chestId":"2"}],"TotalDTokens":[{"tokenRarity":1,"tokenId":"3"}],)"
        R"("TotalDPowers":[{"powerType":6,"powerRarity":2,"powerId":"4"}],)"
        R"("TotalDExp":[{"expQuantity":35,"expId":"5"}]})");

    game.restart();
    game.signInAsGuest();
    const auto& items = game.get<DInventory>();
    EXPECT_EQ(items.TotalDResources.at(0).resourceId + items.TotalDChest.at(0).chestId +
                  items.TotalDToken.at(0).tokenId + items.TotalDPowers.at(0).powerId +
                  items.TotalDExp.at(0).expId,
              "12345");
}

TEST_F(ItemsTest, AReplyReplacesEveryListAndAFailedCallNone) {
    auto& items = game.get<DInventory>();
    items.TotalDExp = {{35, "old"}};
    game.network.refuse("GetDigitalInventory", 500);
    game.await(items.getDInventory());
    // A failed call does not throw here, unlike GetToken below; the old list simply stays.
    EXPECT_THAT(items.TotalDExp, SizeIs(1));

    game.network.reply("GetDigitalInventory", R"({"TotalDChests":[{"chestRarity":1,"chestId":"c"}]})");
    game.await(items.getDInventory());
    EXPECT_THAT(items.TotalDChest, SizeIs(1));
    // A list that the reply leaves out is emptied, not kept.
    EXPECT_THAT(items.TotalDExp, IsEmpty());
}

TEST_F(ItemsTest, TheTokenIsReadAndAFailureLowersTheOverlay) {
    EXPECT_EQ(
        game.send("GetToken"),
        R"({"TokenResearchNumber":[99,99,99,99,99],"TokenTimeStarted":"1970-01-01T00:00:00Z","Status":false})");

    auto& tokens = game.get<ActiveTokens>();
    game.network.reply("GetToken", toJson(TokensData{.TokenTimeStarted = game.clock.now(), .Status = true}));
    game.await(tokens.GetToken());
    // The failure reaches the caller, but the token read before it must survive and the overlay
    // must still come down.
    game.network.refuse("GetToken", 500);
    EXPECT_THROW(game.await(tokens.GetToken()), FunctionError);
    EXPECT_TRUE(tokens.totalTokenData.Status);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

TEST_F(ItemsTest, APowerRunsOutWithoutACall) {
    auto& powers = game.get<Powers>();
    // The third power is on but has no entry in RemainingTime, so the first frame switches it off.
    // The second has 3.5 seconds left, shown as 3 because the fraction is dropped.
    powers.GamePowersData = {.PowerTypeStatus = {0, 1, 1}, .RemainingTime = {{}, game.clock.now() + 3500ms}};
    // Forgets the calls made so far, so that the empty route list at the end speaks for the expiry
    // alone.
    game.network.sent.clear();
    game.frame();
    EXPECT_EQ(powers.GamePowersData.PowerTypeStatus, (std::vector{0, 1, 0}));
    EXPECT_EQ(powers.remainingSecPower[1], 3);

    game.skip(3500ms);
    EXPECT_EQ(powers.GamePowersData.PowerTypeStatus[1], 0);
    EXPECT_THAT(game.network.routes(), IsEmpty());
}

} // namespace
} // namespace orvanta
