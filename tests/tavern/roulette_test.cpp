/*
 * Plays the tavern's wheels through their screens, from the tap to the prize popup. A tap checks
 * the session, asks the back end for a roll and hands the reply to the one RouletteSpin that the
 * paid and free wheels share; once it stops, the popup shows the prize. Tests move the clock
 * themselves and may delay, replace or alter replies on the way.
 */
#include "backend/tavern/wheels.h"
#include "collection/d_inventory.h"
#include "economy/rewarded_ads_button.h"
#include "engine/text.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"
#include "session/utility.h"
#include "support/test_game.h"
#include "tavern/rules.h"
#include "tavern/screens/roulette_rewards.h"
#include "tavern/screens/select_bet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace orvanta {
namespace {

class PrizeWheel : public testing::Test {
protected:
    // Leaves the wheel with a stake of 100 open, which is where the tests begin.
    PrizeWheel() {
        game.signInAsGuest();
        game.tap("MenuActive", "Tavern");
        game.tap("Tavern", "selectRoulette");
        game.tap("SelectBet", "selectRoulette100");
    }

    void finishSpin() {
        game.advanceUntil([this] { return !spin.isSpinning; });
    }

    /// Puts a text in place of one part of the real reply.
    void tamper(int part, const std::string& text) {
        // Captured by value, because the handler runs after tamper has returned.
        game.network.respond("RollRoulette_100", [=, this](const HttpRequest& request) {
            HttpResponse response = game.network.forward(request);
            const std::string real = splitReply(response.body).at(part);
            // Swaps the first place where the part's text occurs; for part 0 that is the start of
            // the body.
            response.body.replace(response.body.find(real), real.size(), text);
            return response;
        });
    }

    // Must stay the first member, as the references below are initialised from it.
    TestGame game;
    SelectBet& picker = game.get<SelectBet>();
    Roulette& wheel = picker.roulette100;
    RouletteSpin& spin = game.get<RouletteSpin>();
    Roulette_Rewards& popup = game.get<Roulette_Rewards>();
};

TEST(WheelRules, AStopAngleSnapsToTheNearestCentreAndATieToTheLower) {
    // Centres lie 45 degrees apart and angles wrap: 820 is 100 after two full turns and snaps to
    // 90, while -50 is 310 and snaps to 315. 337.5 lies midway between 315 and 360, and 360 is
    // centre 0, the lower number.
    const std::pair<float, float> cases[]{{22.5, 0}, {22.6, 45}, {67.5, 45}, {337.5, 0}, {337.4, 315},
                                          {359, 0},  {200, 180}, {-10, 0},   {-50, 315}, {820, 90}};
    for (const auto& [angle, centre] : cases) EXPECT_EQ(nearestSquareCentre(angle), centre) << angle;
}

TEST_F(PrizeWheel, EachWheelStopsOnThePrizeShownAndTheLedgerMovesByStakeAndPrize) {
    // A large purse, because chance decides how many spins the loop below needs.
    game.setGold(hundredths(1'000'000));
    std::int64_t staked = 0;
    for (Roulette* roulette : {&picker.roulette100, &picker.roulette500, &picker.roulette1000}) {
        const int stake = stakeWheels.at(roulette->typeRoulette).stake;
        game.tap("SelectBet", fmt::format("selectRoulette{}", stake));
        EXPECT_EQ(wheel.active(), roulette == &wheel);

        // Spins until every square has come up once. A repeat leaves the set as it is, but its
        // stake still counts.
        for (std::set<int> seen; seen.size() < numberOfSquares; staked += stake) {
            const std::int64_t before = game.gold();
            game.tap(roulette->button);
            // Asked before the spin is run to its end, so it can be held against the square the
            // wheel really stops on.
            const int predicted = roulette->PredictWinningSquare();
            finishSpin();

            // The angle counted in square widths is the index: at 45 degrees a square, 90 is
            // square 2.
            const int underPointer = saturate(roulette->angle() / squareWidth);
            const RewardCell& square = roulette->squares[underPointer];
            ASSERT_EQ(predicted, underPointer);
            ASSERT_TRUE(popup.active());
            ASSERT_EQ(popup.imageRewards.picture(), square.picture.picture());
            ASSERT_EQ(popup.textRewards.text(), square.amount.text());
            // Only a gold prize moves the ledger. Winning 250 on a stake of 100 adds 150 gold, or
            // 15000 hundredths; a chest or a resource leaves just the stake taken.
            const int won = square.title.text() == "Gold" ? *parseInt(square.amount.text()) : 0;
            ASSERT_EQ(game.gold() - before, hundredths(won - stake));
            ASSERT_EQ(game.get<Resources>().currentPlayerBalance.Balance, game.gold());
            game.tap("Roulette_Rewards", "close");
            seen.insert(underPointer);
        }
    }
    EXPECT_FALSE(game.get<DInventory>().TotalDChest.empty());
    // The board adds up stakes in whole gold, whereas the ledger holds hundredths.
    game.inspect([&](Call& call) { EXPECT_EQ(call.score(tavernBoardId, call.player()), staked); });
}

TEST_F(PrizeWheel, ThePrizeIsLoggedOnceEachTimeThePopupShows) {
    const auto logged = [&] {
        // One prize writes one line of each kind, hence two lines for every spin.
        return game.timesLogged("type reward: ") + game.timesLogged("resPower reward: ");
    };
    for (int spins = 1; spins <= 2; ++spins) {
        game.tap(wheel.button);
        finishSpin();
        ASSERT_TRUE(popup.active());
        // A minute of frames with the popup open must not add to the count.
        game.advance(1min);
        EXPECT_EQ(logged(), 2 * spins) << "not every frame";
        game.tap("Roulette_Rewards", "close");
    }
}

TEST_F(PrizeWheel, ItTurnsByTheRepliedSpeedAndSendsTheAngleItRestsAt) {
    // Speed is taken at the start of each step. Half a second at 100 gives 50 degrees and slows
    // the wheel to 75; one second at 75 gives 125 and leaves 25, which the last half second uses
    // up. The wheel then rests on the centre nearest to 200.5, which is 180, whatever
    // winningSquare says.
    tamper(0, R"({"deceleration":50,"initialSpeed":100,"angleToFinish":200.5,"winningSquare":0})");
    game.tap(wheel.button);
    game.skip(500ms);
    EXPECT_EQ(wheel.angle(), 50);
    game.skip(1s);
    EXPECT_EQ(wheel.angle(), 125);
    EXPECT_FALSE(wheel.button.active());
    EXPECT_FALSE(popup.active());

    game.skip(500ms);
    EXPECT_EQ(wheel.angle(), 180);
    EXPECT_TRUE(popup.active());
    game.tap(wheel.button);
    // The next roll starts from the snapped 180, not from the replied 200.5.
    EXPECT_EQ(game.network.lastBody("RollRoulette_100"), R"({"initialAngle":"180"})");
}

TEST_F(PrizeWheel, ASpinThatWouldNeverSlowDownEndsAtOnce) {
    // At a deceleration of 0 or less the speed of 400 would never fall to zero, so the wheel must
    // jump to 90 without the test moving the clock.
    for (const int deceleration : {0, -5}) {
        tamper(0,
               fmt::format(R"({{"deceleration":{},"initialSpeed":400,"angleToFinish":90}})", deceleration));
        game.tap(wheel.button);
        EXPECT_EQ(wheel.angle(), 90);
        EXPECT_TRUE(popup.active());
        // Clears the screen for the next deceleration.
        popup.close();
    }
}

TEST_F(PrizeWheel, MorePressesDuringTheCheckTheRollOrTheSpinChargeNothing) {
    // With a second for each reply, the presses at 0, 1, 2 and 3 seconds are spread over the
    // session check, the roll and the spin.
    game.network.delay("VerifyID", 1s);
    game.network.delay("RollRoulette_100", 1s);
    game.tap(wheel.button);
    for (int press = 0; press < 4; ++press) {
        // Started directly, because the button is hidden while the wheel turns and could not be
        // tapped.
        game.scene().run(wheel.StartSpin());
        game.advance(1s);
    }
    finishSpin();
    EXPECT_EQ(game.network.count("RollRoulette_100"), 1);
}

TEST_F(PrizeWheel, ItTakesTheWholeStakeAndTheSession) {
    // 99.99 gold, one hundredth short of the stake; 10000 below is exactly enough.
    game.setGold(9999);
    game.tap(wheel.button);
    EXPECT_EQ(game.errorMenu(), "Roulette: Not enough gold");
    EXPECT_EQ(wheel.goldText.text(), "99.99");

    game.setGold(10000);
    game.network.reply("VerifyID", "1");
    game.tap(wheel.button);
    EXPECT_TRUE(game.get<SessionPopUp>().active());
    // Neither the short purse nor the failed session check may get as far as a roll.
    EXPECT_EQ(game.network.count("RollRoulette_100"), 0);

    game.network.restore("VerifyID");
    game.tap(wheel.button);
    EXPECT_TRUE(spin.isSpinning);
}

TEST_F(PrizeWheel, TheBackEndRefusesAShortPurseAndAnAngleThatIsNoNumber) {
    game.setGold(49'999);
    EXPECT_EQ(game.refusalOf("RollRoulette_500", "initialAngle", "0"), Refusal::NotEnoughGold);
    // The purse covers this stake, so the refusal can only come from the angle.
    EXPECT_EQ(game.refusalOf("RollRoulette_100", "initialAngle", "NaN"), Refusal::BadRequest);
    EXPECT_EQ(game.gold(), 49'999);
}

TEST_F(PrizeWheel, AnUnreadableReplyStartsNoSpinAndFreesTheScreen) {
    // The first reply is a part shorter than the second, which has a word in its second place. The
    // second round also shows that the first failure left nothing blocking the button.
    for (const char* reply : {"{};{};{}", "{};gold;{};{}"}) {
        game.network.reply("RollRoulette_100", reply);
        game.tap(wheel.button);
        EXPECT_TRUE(game.errorPanel().starts_with("Exception: "));
        EXPECT_FALSE(spin.isSpinning || game.get<Resources>().loadingFlag ||
                     game.get<Utility>().isLoadingData);
    }
}

TEST_F(PrizeWheel, TheFreeWheelRestsOnItsPrizeWhichStaysUpAfterIt) {
    game.tap("SelectBet", "closeRoulette100");
    auto& free = game.get<FreeRoulette>();
    for (int round = 0; round < 20; ++round) {
        // The back end's gift goes straight into the spin, so no advert has to be watched in each
        // round.
        game.inspect([&](Call& call) {
            const FreeSpin gift = grantFreeSpin(call);
            spin.start(gift.rouletteData, gift.rouletteReward);
        });
        game.get<RewardedAdsButton>().isRoulette = true;
        free.show();
        game.frame();
        // Read before the wheel starts, as the wheel closes itself when the spin ends.
        const int predicted = free.PredictWinningSquare();
        game.await(free.StartSpin());
        EXPECT_FALSE(free.button.active() || free.goldText.active());
        finishSpin();

        EXPECT_FALSE(free.active() || game.get<RewardedAdsButton>().isRoulette);
        ASSERT_TRUE(popup.active());
        // The free wheel must rest exactly on a centre, and the prize must be the one its table
        // lists for that square.
        EXPECT_EQ(free.angle(), squareWidth * predicted);
        EXPECT_EQ(toJson(spin.rouletteRewards), toJson(freeWheel.prizes.at(predicted)));
        popup.close();
    }
}

TEST_F(PrizeWheel, ThePopupKeepsWhatAPrizeLeavesOpen) {
    // The fields are type, resource or power, rarity and quantity. The order of the cases matters,
    // because a prize that does not settle the picture or the label keeps the one before it: {2,
    // 99, 0, 30} still shows gold, {7, 99, 3, 1} keeps token/2 and Legendary, and the unknown type
    // 9 changes neither. Troop pictures count from one, so troop 6 shows troop/7.
    const struct {
        RewardsRoulette prize;
        const char *picture, *label;
    } cases[]{
        {{1, 99, 0, 250}, "resource/gold", "250"}, {{2, 99, 0, 30}, "resource/gold", "30"},
        {{2, 2, 0, 40}, "resource/food", "40"},    {{3, 99, 0, 7}, "item/experience", "7"},
        {{4, 99, 0, 8}, "resource/honor", "8"},    {{5, 99, 2, 1}, "chest/2", "1"},
        {{6, 4, 1, 1}, "power/4", "Epic"},         {{6, 99, 0, 1}, "power/4", "Rare"},
        {{7, 99, 2, 1}, "token/2", "Legendary"},   {{7, 99, 3, 1}, "token/2", "Legendary"},
        {{8, 6, 0, 12}, "troop/7", "12"},          {{9, 0, 0, 99}, "troop/7", "12"},
    };
    // Shown once and left open, so that each case starts from what the last one left.
    popup.show();
    for (const auto& [prize, picture, label] : cases) {
        spin.rouletteRewards = prize;
        game.frame();
        EXPECT_EQ(popup.imageRewards.picture(), picture) << toJson(prize);
        EXPECT_EQ(popup.textRewards.text(), label) << toJson(prize);
    }
}

} // namespace
} // namespace orvanta
