#include "backend/economy/staking.h"
#include "economy/stake.h"
#include "session/bonus.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

void stakeGold(TestGame& game, int gold) {
    game.arrange([&](Call& call) { call.own<StakeBook>().stake.totalSaved = gold; });
}

TEST(Staking, ANewPlayerHasNothingStaked) {
    TestGame game;
    game.signInAsGuest();

    EXPECT_EQ(
        game.send("UpdateStakedGold"),
        R"({"level":0,"totalSaved":0,"stakeBonus":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
        R"("lastClaimed":"2026-01-05T09:00:00Z","lastUpdated":"2026-01-05T09:00:00Z",)"
        R"("startWithdraw":"1970-01-01T00:00:00Z","pendingWithdraw":false,"quantityToWithdraw":0,)"
        R"("totalGenerated":0})");
    EXPECT_TRUE(game.get<Stake>().stakeData);
}

TEST(Staking, TheGameAndTheBackEndAgreeOnTheEarnings) {
    TestGame game;
    game.signInAsGuest();
    stakeGold(game, 1000);
    auto& stake = game.get<Stake>();
    game.await(stake.UpdateStakedGold());

    game.skip(24h);
    EXPECT_EQ(stake.shownEarnings(), 0.22);

    game.restart(364 * 24h);
    game.signInAsGuest();
    EXPECT_NEAR(game.get<Stake>().stakeData->totalGenerated, 80, 1e-9);
    EXPECT_EQ(game.get<Stake>().shownEarnings(), 80);
}

TEST(Staking, ALevelBeginsExactlyAtItsStake) {
    for (const auto& [gold, level] :
         {std::pair{0, 0}, {99, 0}, {100, 1}, {999, 3}, {1000, 4}, {2'000'000, 10}}) {
        EXPECT_EQ(stakeLevel(gold), level) << gold;
    }
}

TEST(Staking, TheLevelsBonusesReachTheTotalsAndTheirOwnShare) {
    TestGame game;
    game.signInAsGuest();
    const BonusData before = game.get<Bonus>().GameBonusData;

    stakeGold(game, 250);
    game.await(game.get<Stake>().UpdateStakedGold());

    std::vector<int> expected(BonusKind::COUNT);
    expected[BonusKind::MissionGoldBonus] = 2;
    for (const int kind : {BonusKind::FoodGenBonus, BonusKind::WoodGenBonus, BonusKind::IronGenBonus,
                           BonusKind::WarehouseBonus}) {
        expected[kind] = 3;
    }
    const BonusData& after = game.get<Bonus>().GameBonusData;
    EXPECT_EQ(game.get<Stake>().stakeData->level, 2);
    EXPECT_EQ(game.get<Stake>().stakeData->stakeBonus, expected);
    EXPECT_EQ(after.StakingBonus, expected);
    for (int kind = 0; kind < BonusKind::COUNT; ++kind) {
        EXPECT_EQ(after.TotalBonus[kind] - before.TotalBonus[kind], expected[kind]) << kind;
    }
}

TEST(Staking, ACallThatGivesNoRecordKeepsThePreviousOne) {
    TestGame game;
    game.network.reply("UpdateStakedGold", R"({"level":3,"totalSaved":500})");
    game.signInAsGuest();

    game.network.disconnect("UpdateStakedGold");
    game.await(game.get<Stake>().UpdateStakedGold());

    EXPECT_EQ(game.get<Stake>().stakeData.value().totalSaved, 500);
}

} // namespace
} // namespace orvanta
