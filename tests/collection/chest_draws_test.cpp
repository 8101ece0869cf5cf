/*
 * Opens 1500 chests of one plan on the backend and compares how often each outcome came up with
 * the odds it should follow. The opened chests are kept and counted three times: by kind of prize,
 * by rarity and by size of amount. Shares collects the counts per index and compares them with
 * weights, which needn't add up to one.
 */
#include "backend/balance.h"
#include "backend/collection/items.h"
#include "collection/chest_rules.h"
#include "collection/item_records.h"
#include "support/shares.h"
#include "support/test_game.h"

namespace orvanta {
namespace {

// Many chests of the finest kind: every draw of a chest has room to show.
TEST(ChestDraws, EveryDrawFollowsItsOdds) {
    constexpr ChestPlan plan = chestPlans[ChestRarity::DIAMOND];
    TestGame game;
    game.signInAsGuest();
    std::vector<ChestRewards> opened;
    game.inspect([&](Call& call) {
        for (int chest = 0; chest < 1500; ++chest) opened.push_back(openChest(call, plan));
    });

    Shares kinds(ChestPrize::COUNT);
    for (const ChestRewards& rewards : opened) {
        // The position in this array is the prize kind, so the order must match the numbering of
        // ChestPrize and of plan.chances.
        const std::array counts{rewards.rewardResources.size(), rewards.rewardsExp.size(),
                                rewards.rewardsGold.size(),     rewards.rewardsMilitia.size(),
                                rewards.rewardsTokens.size(),   rewards.rewardsPowers.size(),
                                rewards.rewardsSticker.size(),  rewards.rewardsTroops.size(),
                                rewards.rewardsHeroes.size(),   rewards.rewardsOzmars.size()};
        int rewarded = 0;
        for (int kind = 0; kind < ChestPrize::COUNT; ++kind) {
            for (std::size_t one = 0; one < counts[kind]; ++one) kinds.add(kind);
            rewarded += static_cast<int>(counts[kind]);
        }
        EXPECT_EQ(rewarded, plan.rewards);
    }
    kinds.expectNear(plan.chances, 0.02);

    // Each rarity is the lower of two even draws, so each is scarcer than the one below it.
    Shares items(ItemRarity::COUNT);
    Shares collectibles(plan.bestCollectible + 1);
    for (const ChestRewards& rewards : opened) {
        for (const DTokens& token : rewards.rewardsTokens) items.add(token.tokenRarity);
        for (const DPowers& power : rewards.rewardsPowers) items.add(power.powerRarity);
        for (const HeroeReward& hero : rewards.rewardsHeroes) collectibles.add(hero.heroeRarity);
        for (const OzmarReward& ozmar : rewards.rewardsOzmars) collectibles.add(ozmar.ozmarRarity);
    }
    // The weights below are written out for three item rarities and four collectible ones. Of the
    // nine pairs of draws from 0 to 2, five have 0 as the lower, three have 1 and one has 2, hence
    // 5, 3, 1. A plan with other limits fails to compile here instead of being compared with the
    // wrong weights.
    static_assert(plan.bestItem == ItemRarity::LEGEND && plan.bestCollectible == AssetRarity::EPIC);
    items.expectNear(std::array{5, 3, 1});
    collectibles.expectNear(std::array{7, 5, 3, 1});

    // An amount is one, two or three times its unit, each as often.
    using namespace balance::collection;
    // Indexed by the multiple itself, so index 0 exists but must stay empty.
    Shares times(4);
    const auto add = [&](int amount, int unit) {
        // Returns from the lambda only: an amount that is no whole multiple is reported and left
        // out, and the loops go on. With a unit of 10 and a scale of 2, 40 counts as two times.
        ASSERT_EQ(amount % (unit * plan.scale), 0) << amount;
        times.add(amount / (unit * plan.scale));
    };
    for (const ChestRewards& rewards : opened) {
        for (const DResources& pack : rewards.rewardResources) add(pack.resourceQuantity, chestResources);
        for (const DExp& item : rewards.rewardsExp) add(item.expQuantity, chestExperience);
        for (const GoldRewards& gold : rewards.rewardsGold) add(gold.goldQuantity, chestGold);
        for (const MilitiaRewards& militia : rewards.rewardsMilitia)
            add(militia.militiaQuantity, chestMilitia);
    }
    times.expectNear(std::array{0, 1, 1, 1});
}

} // namespace
} // namespace orvanta
