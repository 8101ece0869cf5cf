/*
 * Checks the battle pass from the menu's slots down to the server's refusals. The fixture signs in
 * a guest and opens the menu; tests then set level and premium on the server and have the client
 * load them again. Payment is judged by comparing what the client holds before and after a claim,
 * under the titles that the slots show. The last test needs no game and checks how reward codes
 * turn into captions.
 */
#include "backend/missions/battle_pass.h"
#include "backend/town.h"
#include "city/training.h"
#include "collection/d_inventory.h"
#include "collection/inventory.h"
#include "missions/battle_pass.h"
#include "missions/screens/battle_pass_menu.h"
#include "session/player.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

class BattlePassTest : public testing::Test {
protected:
    BattlePassTest() {
        game.signInAsGuest();
        game.tap("MenuActive", "Mission_BattlePass");
    }

    BattlePassMenu& menu() { return game.get<BattlePassMenu>(); }

    // Changes the server's data first, then has the client fetch the pass, then lets a frame pass
    // so that the menu's slots follow. Without the fetch the client would go on showing the old
    // state.
    void reach(int level, bool premium) {
        game.arrange([&](Call& call) {
            town(call).User.CurrentLevel = level;
            battlePassOf(call).PremiumPurchased = premium;
        });
        game.await(game.get<BattlePass>().getBattlePassPremiumStatus());
        game.frame();
    }

    // The pointer to member picks the track, so one count serves both starter and premium slots.
    auto openSlots(PassSlot PassTier::* track) {
        return std::ranges::count_if(menu().tiers,
                                     [&](PassTier& tier) { return !(tier.*track).blocked.active(); });
    }

    /// What the game itself knows the player to hold, by the title that a slot gives it.
    std::map<std::string, int> holdings() {
        const auto& items = game.get<DInventory>();
        // Keys must match the slot titles exactly, since the payment test looks up its expected
        // gain by them. Gold is the balance divided by 100.
        std::map<std::string, int> held{
            {"Gold", game.get<Resources>().currentPlayerBalance.Balance / 100},
            {"Honor", game.get<Player>().GamePlayerData.TotalHonor},
            {"Random Militia", countTroops(game.get<Training>().GameTrainingData.TotalTypeTroops)},
            {"Mythological Troop", std::ssize(game.get<Inventory>().totalTroops)}};
        // Packs of one kind may come as several entries, so their quantities are added up. Chests,
        // tokens and powers below count one per entry instead.
        for (const auto& pack : items.TotalDResources)
            held[std::string(packKinds.at(pack.resourceType).name)] += pack.resourceQuantity;
        for (const auto& item : items.TotalDExp) held["Experience"] += item.expQuantity;
        for (const auto& chest : items.TotalDChest)
            ++held[fmt::format("{} Chest", chestKinds.at(chest.chestRarity).name)];
        for (const auto& token : items.TotalDToken)
            ++held[fmt::format("{} Token", itemRarityNames.at(token.tokenRarity))];
        for (const auto& power : items.TotalDPowers)
            ++held[fmt::format("{} Power", itemRarityNames.at(power.powerRarity))];
        return held;
    }

    TestGame game;
};

TEST_F(BattlePassTest, TiersOpenWithTheLevelAndThePremiumTrackWithItsPurchase) {
    // Pairs of player level and open tiers: level 3 opens the first tier, 4 adds none, 49 has 24
    // open and 50 opens the last.
    for (const auto& [level, open] : {std::pair{2, 0}, {3, 1}, {4, 1}, {49, 24}, {50, 25}}) {
        for (const bool premium : {false, true}) {
            SCOPED_TRACE(fmt::format("level {}, premium {}", level, premium));
            reach(level, premium);
            // Without the purchase the premium track stays shut whatever the level.
            const int openPremium = premium ? open : 0;
            EXPECT_EQ(openSlots(&PassTier::starter), open);
            EXPECT_EQ(openSlots(&PassTier::premium), openPremium);
            // Tiers are numbered from zero, so the count of open tiers is also the number of the
            // first closed one. With all 25 open that number is past the end, and the refusal is
            // BadRequest instead of Forbidden.
            const auto refusalOfTier = [](int tier) {
                return tier < 25 ? Refusal::Forbidden : Refusal::BadRequest;
            };
            EXPECT_EQ(game.refusalOf("ClaimRewardStarter", "number", open), refusalOfTier(open));
            EXPECT_EQ(game.refusalOf("ClaimRewardPremium", "number", openPremium),
                      refusalOfTier(openPremium));
        }
    }
}

// Level 50 with premium opens both tracks completely, so no slot is skipped for being blocked.
TEST_F(BattlePassTest, EverySlotOfBothTracksPaysWhatItShowsOnce) {
    reach(50, true);
    for (PassTier& tier : menu().tiers) {
        for (PassSlot* slot : {&tier.starter, &tier.premium}) {
            const std::string caption = slot->quantity.text();
            SCOPED_TRACE(caption + " " + slot->text.text());
            // Taken anew for each slot, so an earlier reward cannot hide a wrong one.
            auto expected = holdings();
            const auto quantity = parseInt(caption);
            // A numeric caption is an amount: "2500" with "Wood" adds 2500 to Wood. Another
            // caption is part of the name: "Epic" with "Power" adds one Epic Power.
            expected[(quantity ? "" : caption + " ") + slot->text.text()] += quantity.value_or(1);

            // The second tap comes before the first one's reply.
            slot->claimButton.click();
            game.tap(slot->claimButton);
            // Equality of the whole map also shows that nothing else was paid, and that the second
            // tap paid nothing.
            EXPECT_EQ(holdings(), expected);
            EXPECT_TRUE(slot->claimedTick.active());
            EXPECT_FALSE(slot->claimButton.active());
        }
    }
    // Two taps on each of 25 tiers make 50 requests, so the repeated claim does reach the server.
    EXPECT_EQ(game.network.count("ClaimRewardStarter"), 50);
    EXPECT_EQ(game.network.lastBody("ClaimRewardPremium"), R"({"number":"24"})");
    EXPECT_EQ(game.errorPanel(), "");
}

TEST_F(BattlePassTest, AFailedClaimChangesNothingAndAPassThatDidNotLoadStaysCovered) {
    reach(3, false);
    // The first part is complete and says the tier is claimed, but the second breaks off. The
    // button must stay active, so the first part may not be applied alone.
    game.network.reply("ClaimRewardStarter", R"({"StarterClaimed":[true]};{"TotalDExp":)");
    game.tap(menu().tiers[0].starter.claimButton);
    EXPECT_NE(game.errorPanel(), "");
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
    EXPECT_TRUE(menu().tiers[0].starter.claimButton.active());

    for (const char* endpoint : {"GetBattlePassStatus", "GetBattlePassConfig"}) {
        // A restart makes the client load the pass afresh, so a copy from the previous round
        // cannot open slots.
        game.restart();
        game.network.reply(endpoint, "null");
        game.signInAsGuest();
        game.tap("MenuActive", "Mission_BattlePass");
        EXPECT_EQ(openSlots(&PassTier::starter), 0) << endpoint;
        // Restored so that the next round has just its own endpoint failing.
        game.network.restore(endpoint);
    }
}

TEST(PassCodes, MeanWhatTheirTrackSays) {
    // An unknown code, or one that the track does not offer, becomes an empty text, so the table
    // can list it like the others.
    const auto described = [](std::string_view code, PassTrack track) {
        const auto reward = passReward(code, track);
        return reward ? fmt::format("{} {}", reward->caption, reward->title) : "";
    };
    // Columns are code, starter reward and premium reward. The same code can pay differently:
    // wood_3 gives 2500 on one track and 5000 on the other, while chest_5 and myth_1 exist on
    // premium alone.
    const std::array<const char*, 3> cases[] = {{"wood_3", "2500 Wood", "5000 Wood"},
                                                {"iron_4", "5000 Iron", "7500 Iron"},
                                                {"exp_1", "2500 Experience", "10000 Experience"},
                                                {"power_2", "Epic Power", "Epic Power"},
                                                {"chest_5", "", "Diamond Chest"},
                                                {"myth_1", "", "1 Mythological Troop"},
                                                {"wood_4", "", ""},
                                                {"token_0", "", ""},
                                                {"gold", "", ""},
                                                {"", "", ""}};
    for (const auto& [code, starter, premium] : cases) {
        EXPECT_EQ(described(code, PassTrack::Starter), starter) << code;
        EXPECT_EQ(described(code, PassTrack::Premium), premium) << code;
    }
}

} // namespace
} // namespace orvanta
