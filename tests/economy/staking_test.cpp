/*
 * Exercises gold staking from the stake menu through to the back end's records, moving simulated
 * time forward to reach each wait. The plain tests put gold straight into the player's stored
 * record or fake a reply, then refresh the game's copy with UpdateStakedGold; the screen tests
 * type amounts and tap handlers as a player would. A guest signs in before any gold is staked,
 * because the record belongs to that player. Balances are compared in hundredths of a gold, while
 * typed amounts are whole gold.
 */
#include "backend/economy/staking.h"
#include "economy/screens/stake_menu.h"
#include "economy/stake.h"
#include "session/bonus.h"
#include "session/resources.h"
#include "session/utility.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Writes the total straight into the stored record, with no AddGoldStake and no charge to the
// player's gold. The game's own copy stays stale until UpdateStakedGold is awaited.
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
    // A stake earns 8% a year: 1000 gold gives 80 / 365 = 0.219 after one day, shown rounded as
    // 0.22.
    EXPECT_EQ(stake.shownEarnings(), 0.22);

    // The 364 days away complete the year begun by the 24 hours above, so earnings must also build
    // up while the game is closed.
    game.restart(364 * 24h);
    game.signInAsGuest();
    // The record holds an unrounded floating-point sum, hence the tolerance; the shown figure is
    // rounded and can be compared exactly.
    EXPECT_NEAR(game.get<Stake>().stakeData->totalGenerated, 80, 1e-9);
    EXPECT_EQ(game.get<Stake>().shownEarnings(), 80);
}

TEST(Staking, ALevelBeginsExactlyAtItsStake) {
    // The pairs sit on both sides of a threshold: 99 is still level 0 and 100 is level 1, 999 is
    // level 3 and 1000 is level 4.
    for (const auto& [gold, level] :
         {std::pair{0, 0}, {99, 0}, {100, 1}, {999, 3}, {1000, 4}, {2'000'000, 10}}) {
        EXPECT_EQ(stakeLevel(gold), level) << gold;
    }
}

TEST(Staking, TheLevelsBonusesReachTheTotalsAndTheirOwnShare) {
    TestGame game;
    game.signInAsGuest();
    // This has to be a copy, since the later reference sees the bonus data as it is after the
    // refresh.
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
    // Totals may hold bonuses from other sources, so the growth is compared and not the total
    // itself.
    for (int kind = 0; kind < BonusKind::COUNT; ++kind) {
        EXPECT_EQ(after.TotalBonus[kind] - before.TotalBonus[kind], expected[kind]) << kind;
    }
}

TEST(Staking, ACallThatGivesNoRecordKeepsThePreviousOne) {
    TestGame game;
    // Set before signing in, because signing in is what loads this record. The fields the reply
    // leaves out don't stop it from being accepted.
    game.network.reply("UpdateStakedGold", R"({"level":3,"totalSaved":500})");
    game.signInAsGuest();

    game.network.disconnect("UpdateStakedGold");
    game.await(game.get<Stake>().UpdateStakedGold());

    EXPECT_EQ(game.get<Stake>().stakeData.value().totalSaved, 500);
}

struct StakingScreen : testing::Test {
    StakingScreen() {
        game.signInAsGuest();
        game.tap("MenuActive", "Staking");
    }

    void stake(const std::string& amount) {
        game.tap("StakeMenu", "openStakeMenu");
        menu.stakeMenu.stakeInput.setText(amount);
        game.tap("StakeAdd", "stakeGold");
    }

    void unstake(const std::string& amount) {
        game.tap("StakeMenu", "openUnstakeMenu");
        menu.unstakeMenu.stakeInput.setText(amount);
        game.tap("UnstakeAdd", "unstakeGold");
    }

    TestGame game;
    // Bound before the constructor's body signs in, and it must stay below game, from which it is
    // initialised.
    StakeMenu& menu = game.get<StakeMenu>();
};

TEST_F(StakingScreen, GoldGoesInAndComesBackThroughBothWaits) {
    stake("3650");
    EXPECT_EQ(game.network.lastBody("AddGoldStake"), R"({"quantityGold":"3650"})");
    // The player starts with 5000 gold, and 5000 - 3650 leaves 1350.
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, hundredths(1350));
    EXPECT_EQ(menu.stakedQuantity.text(), "Staked: 3650");
    EXPECT_EQ(menu.stakeMenu.currentLevel.text(), "Current Level: 5");
    EXPECT_EQ(menu.totalLevels2[4].state().color, "#FAAF16");
    EXPECT_EQ(menu.totalLevels[5].state().color, "#FFFFFF");

    game.skip(48h);
    // 3650 gold earns 3650 * 0.08 / 365 = 0.8 a day, so two days give 1.6.
    EXPECT_EQ(menu.rewardQuantity.text(), "Rewards: 1.6");
    unstake("1825");
    const StakeAdd& panel = menu.unstakeMenu;
    // The unstake happens on 7 January at 09:00 and waits 72 hours. The date is written day first.
    EXPECT_EQ(panel.claimTime.text(), "Date to claim: 10/01/2026 09:00:00");
    EXPECT_EQ(panel.unstakedQuantity.text(), "Unstaked Amount: 1825");

    game.skip(72h - 1ms);
    EXPECT_FALSE(panel.claimButton.enabled());
    // Sent past the disabled button, to show that the back end keeps the wait itself and pays
    // nothing one millisecond early.
    game.send("ClaimUnstakedGold");
    EXPECT_EQ(game.gold(), hundredths(1350));
    game.skip(1ms);
    EXPECT_TRUE(panel.claimButton.enabled());
    // A first try, whose reply never reached the game.
    game.send("ClaimUnstakedGold");
    // The gold was already paid by the call above. This second claim must succeed for the player
    // and clear the date, yet add nothing.
    game.tap("UnstakeAdd", "claimUnstakedGold");
    EXPECT_EQ(panel.claimTime.text(), "");
    EXPECT_EQ(game.gold(), hundredths(1350 + 1825));

    // 48 + 72 + 48 hours make exactly 168 since the stake. Rewards open just after that moment,
    // unlike unstaked gold, which can be claimed at exactly 72 hours.
    game.skip(48h);
    EXPECT_EQ(menu.timeText.text(), "00:00:00");
    EXPECT_FALSE(menu.claimButton.active());
    game.send("ClaimGeneratedGold");
    EXPECT_EQ(game.gold(), hundredths(1350 + 1825));
    game.skip(1ms);
    EXPECT_TRUE(menu.claimButton.active());
    // Unstaked gold stops earning at once: 1.6 from the first two days, then five days on 1825
    // gold at 0.4 a day, which adds 2.
    EXPECT_EQ(menu.rewardQuantity.text(), "Rewards: 3.6");
    game.tap("StakeMenu", "claimTokens");
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, hundredths(1350 + 1825) + 360);
    EXPECT_EQ(menu.timeText.text(), "168:00:00");
    game.skip(1s);
    EXPECT_EQ(menu.rewardQuantity.text(), "Rewards: 0");
}

TEST_F(StakingScreen, ASecondUnstakeJoinsTheFirstAndRestartsItsWait) {
    stake("100");
    unstake("30");
    game.skip(48h);
    unstake("20");
    EXPECT_EQ(menu.unstakeMenu.unstakedQuantity.text(), "Unstaked Amount: 50");
    // The first unstake alone would have been due on 8 January; the second, made 48 hours later,
    // sets the date for both.
    EXPECT_EQ(menu.unstakeMenu.claimTime.text(), "Date to claim: 10/01/2026 09:00:00");
}

TEST_F(StakingScreen, NoMoreThanThereIsCanBeMoved) {
    // In hundredths, so 10.5 gold: 10 can be staked and 11 can't.
    game.setGold(1050);
    stake("11");
    EXPECT_EQ(game.errorMenu(), "Incorrect Amount: Amount above the game balance");
    stake("10");
    unstake("11");
    EXPECT_EQ(game.errorMenu(), "Incorrect Amount: Amount above the staked balance");
    stake("1.5");
    EXPECT_EQ(game.errorPanel(), "Exception: The amount must be a whole number.");
    EXPECT_FALSE(menu.stakeMenu.confirmButton.enabled());
    // The one request is the stake of 10. The three refused entries were stopped in the game.
    EXPECT_EQ(game.network.count("AddGoldStake") + game.network.count("UnstakeGold"), 1);

    for (const char* endpoint : {"AddGoldStake", "UnstakeGold"}) {
        // With 10 staked and half a gold left, 11 is too much for either endpoint. 4294967297 is
        // 2^32 + 1 and would pass as 1 if cut to 32 bits, which UnstakeGold could otherwise pay.
        for (const char* amount : {"0", "-5", "0.5", "11", "4294967297", "99999999999999999999", "ten", ""}) {
            EXPECT_NE(game.refusalOf(endpoint, "quantityGold", amount), 0) << endpoint << ' ' << amount;
        }
    }
    EXPECT_EQ(game.gold(), 50);
}

TEST_F(StakingScreen, AFailedClaimLowersBothFlags) {
    // Eight days is past the 168-hour wait, so the cut connection is what makes the claim fail.
    // The exception reaches the caller, so both flags have to come down on the way out.
    game.skip(8 * 24h);
    game.network.disconnect("UpdateResources");
    EXPECT_ANY_THROW(game.await(menu.claimTokens()));
    EXPECT_FALSE(game.get<Resources>().loadingFlag || game.get<Utility>().isLoadingData);
}

} // namespace
} // namespace orvanta
