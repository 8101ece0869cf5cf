/*
 * Grants tavern prizes straight through the back end, written as JSON, and checks what each one
 * changes. The fixture signs a guest in, and a test then works inside a Call from inspect,
 * granting and reading back in the same call. Gold, resources, honour and troops are compared as
 * differences, items against an inventory emptied first.
 */
#include "backend/collection/items.h"
#include "backend/tavern/rewards.h"
#include "backend/town.h"
#include "collection/item_rules.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

class Rewards : public testing::Test {
protected:
    Rewards() { game.signInAsGuest(); }

    static void grant(Call& call, std::string_view reward) {
        grantReward(call, fromJson<RewardsRoulette>(reward), "test");
    }

    TestGame game;
};

TEST_F(Rewards, GoldResourcesHonourAndTroopsCountAtOnce) {
    game.inspect([](Call& call) {
        const std::int64_t gold = call.gold();
        // A copy, so the grants leave it alone; after is a reference to the town they change.
        const TotalPlayerDataJson before = town(call);

        grant(call, R"({"typeReward":1,"resPowerType":99,"quantity":25})");
        grant(call, R"({"typeReward":2,"resPowerType":0,"quantity":1000})");
        grant(call, R"({"typeReward":2,"resPowerType":2,"quantity":30})");
        grant(call, R"({"typeReward":4,"resPowerType":99,"quantity":40})");
        grant(call, R"({"typeReward":8,"resPowerType":6,"quantity":3})");

        const TotalPlayerDataJson& after = town(call);
        const auto gained = [&](int resource) {
            return after.Resources.ResourcesValue[resource] - before.Resources.ResourcesValue[resource];
        };
        // The ledger counts hundredths, so 25 gold adds 2500.
        EXPECT_EQ(call.gold() - gold, 2500);
        EXPECT_EQ(gained(Resource::IRON), 1000);
        // resPowerType picks the resource: 0 went to iron and 2 to food, so wood must not move.
        EXPECT_EQ(gained(Resource::WOOD), 0);
        EXPECT_EQ(gained(Resource::FOOD), 30);
        EXPECT_EQ(after.User.CurrentHonor - before.User.CurrentHonor, 40);
        EXPECT_EQ(after.Training.TotalTypeTroops[6] - before.Training.TotalTypeTroops[6], 3);
    });
}

TEST_F(Rewards, TheOthersBecomeItems) {
    game.inspect([](Call& call) {
        // Empties the inventory and keeps a reference to it, so the sizes and indexes below count
        // nothing but these grants.
        DInventoryData& items = itemsOf(call) = {};

        grant(call, R"({"typeReward":3,"resPowerType":99,"quantity":250})");
        grant(call, R"({"typeReward":5,"resPowerType":99,"rarityType":1,"quantity":2})");
        grant(call, R"({"typeReward":6,"resPowerType":4,"rarityType":2,"quantity":1})");
        grant(call, R"({"typeReward":7,"resPowerType":99,"rarityType":1,"quantity":1})");

        ASSERT_EQ(items.TotalDExp.size(), 1);
        EXPECT_EQ(items.TotalDExp[0].expQuantity, 250);
        // A quantity of 2 makes two separate chests, while 250 experience stays one entry.
        ASSERT_EQ(items.TotalDChests.size(), 2);
        EXPECT_EQ(items.TotalDChests[1].chestRarity, ChestRarity::SILVER);
        EXPECT_EQ(items.TotalDPowers.at(0).powerType, PowerKind::FOOD_GEN);
        EXPECT_EQ(items.TotalDPowers.at(0).powerRarity, ItemRarity::LEGEND);
        EXPECT_EQ(items.TotalDTokens.at(0).tokenRarity, ItemRarity::EPIC);
    });
}

TEST_F(Rewards, OneThatDoesNotExistIsRefused) {
    for (const char* reward :
         {R"({"typeReward":0,"quantity":1})", R"({"typeReward":9,"quantity":1})",
          R"({"typeReward":4,"quantity":-5})", R"({"typeReward":2,"resPowerType":99,"quantity":1})"}) {
        // Each reward needs a call of its own, since the refusal leaves inspect by exception.
        EXPECT_THROW(game.inspect([&](Call& call) { grant(call, reward); }), Refusal) << reward;
    }
}

} // namespace
} // namespace orvanta
