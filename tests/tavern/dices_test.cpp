/*
 * Plays the dice table through its screen, with the face either scripted as a network reply or
 * rolled by the real back end. `bet` reopens the table and fills in a bet, the roll button sends
 * it as "choice;stake", and `letTheDieSettle` runs the animation to its end, after which `win`
 * reads the popup. That order matters, since the win shows only after the die has stopped. Stakes
 * and wins are in whole gold, while the ledger is in hundredths.
 */
#include "session/resources.h"
#include "session/utility.h"
#include "support/test_game.h"
#include "tavern/screens/dices.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

class Dice : public testing::Test, protected DiceRules {
protected:
    Dice() {
        game.signInAsGuest();
        game.tap("MenuActive", "Tavern");
        game.tap("Tavern", "selectDices");
    }

    /// Comes to the table anew. The choice is a handler's name for odd or even, or else the typed number.
    void bet(int type, const std::string& choice, const std::string& stake) {
        game.tap("Dices", "closeRewardsMenu");
        game.tap("Dices", "closeDicesMenu");
        game.tap("Dices", "selectTypeOfGame", type);
        dices.inputBet.setText(stake);
        if (type == EXACT_NUMBER) dices.inputNumber.setText(choice);
        if (type == ODD_EVEN && !choice.empty()) game.tap("Dices", choice);
        game.frame();
    }

    void letTheDieSettle() {
        // Time goes in steps, because a skip passes between two frames and the changes of face
        // need frames of their own.
        for (int face = 0; face < Dices::changeTimesNumber; ++face) game.skip(300ms);
        game.skip(100ms);
    }

    /// Empty while the popup is closed.
    std::string win() const { return dices.rewardsMenu.active() ? dices.quantityRewards.text() : ""; }

    TestGame game;
    Dices& dices = game.get<Dices>();
};

// Odd is sent as 1, even as 2, and an exact number as itself. A hit on odd or even pays twice the
// stake and an exact number five times, so 100 gives 200 or 500. The face 0 loses for both odd and
// even, but wins for a bet on the number 0.
TEST_F(Dice, ARollIsSentAnimatedAndRead) {
    const struct {
        int type;
        const char *choice, *face, *sent, *win;
    } cases[]{
        {ODD_EVEN, "selectOdd", "3", "1;100", "200"},   {ODD_EVEN, "selectOdd", "0", "1;100", ""},
        {ODD_EVEN, "selectEvent", "6", "2;100", "200"}, {ODD_EVEN, "selectEvent", "0", "2;100", ""},
        {ODD_EVEN, "selectEvent", "5", "2;100", ""},    {EXACT_NUMBER, "0", "0", "0;100", "500"},
        {EXACT_NUMBER, "2", "4", "2;100", ""},
    };
    for (const auto& test : cases) {
        const char* endpoint = test.type == ODD_EVEN ? "RollDice_OddEven" : "RollDice_ExactNumber";
        game.network.reply(endpoint, test.face);
        bet(test.type, test.choice, "100");
        game.tap(dices.rollButton);
        EXPECT_EQ(game.network.lastBody(endpoint), fmt::format(R"({{"inputRollDice":"{}"}})", test.sent));
        // The reply is already in, but the win must not show before the die has stopped.
        EXPECT_EQ(win(), "");

        letTheDieSettle();
        EXPECT_EQ(dices.diceNumber.text(), test.face);
        EXPECT_EQ(win(), test.win) << test.sent << " on " << test.face;
    }
}

TEST_F(Dice, RollIsLockedUntilTheDieStops) {
    bet(ODD_EVEN, "selectOdd", "10");
    const std::int64_t before = game.gold();
    game.tap(dices.rollButton);
    game.skip(520ms);
    EXPECT_FALSE(dices.rollButton.enabled()) << "the die still tumbles";
    // Called directly, since `tap` throws on a disabled button.
    dices.rollButton.onClick();
    game.frame();
    EXPECT_EQ(game.network.count("RollDice_OddEven"), 1) << "a second press plays no roll";
    letTheDieSettle();
    // The change is the win less the stake: a win of 20 adds 10 gold, or 1000 hundredths, while a
    // closed popup counts as 0 and takes 10 gold.
    EXPECT_EQ(game.gold() - before, hundredths(parseInt(win()).value_or(0) - 10))
        << "the ledger shows one roll";
    EXPECT_TRUE(dices.rollButton.enabled());
}

TEST_F(Dice, TheLedgerMovesByTheStakesAndWinsShownAndEveryFaceIsAsLikely) {
    constexpr int rollsPerFace = 50;
    game.setGold(hundredths(100'000));
    std::map<std::string, int> faces;
    // The stake is the roll's own number, so a roll left out or booked twice shows in the ledger.
    // Every third roll bets on an exact number: roll 9 stakes 9 gold on 9 % 7 = 2.
    for (int roll = 1; roll <= rollsPerFace * (highestFace + 1); ++roll) {
        const int type = roll % 3 == 0 ? EXACT_NUMBER : ODD_EVEN;
        const char* parity = roll % 2 == 0 ? "selectEvent" : "selectOdd";
        bet(type, type == ODD_EVEN ? parity : std::to_string(roll % 7), std::to_string(roll));
        const std::int64_t before = game.gold();
        game.tap(dices.rollButton);
        letTheDieSettle();
        ASSERT_EQ(game.gold() - before, hundredths(parseInt(win()).value_or(0) - roll));
        ++faces[dices.diceNumber.text()];
    }
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, game.gold());
    EXPECT_EQ(faces.size(), highestFace + 1);
    // Counts from 28 to 72 pass.
    for (const auto& [face, count] : faces) EXPECT_NEAR(count, rollsPerFace, 22) << face;
}

TEST_F(Dice, ARollIsReadByTheBetThatWasSent) {
    game.network.reply("RollDice_OddEven", "4");
    bet(ODD_EVEN, "selectOdd", "10");
    game.tap(dices.rollButton);
    game.tap("Dices", "selectEvent");
    letTheDieSettle();
    // Odd loses on a 4, although the table shows even by now, which would have paid 20.
    EXPECT_EQ(win(), "");

    // The next roll, which loses, can begin only once this one has stopped.
    game.tap(dices.rollButton);
    game.skip(300ms);
    EXPECT_FALSE(dices.rollButton.enabled());
    letTheDieSettle();
    // This roll was sent after the change to even, so the same face pays twice the stake of 10.
    EXPECT_EQ(win(), "20");
    game.network.reply("RollDice_ExactNumber", "1");
    bet(EXACT_NUMBER, "5", "900");
    game.tap(dices.rollButton);
    letTheDieSettle();
    EXPECT_EQ(game.network.count("RollDice_ExactNumber"), 1);
    EXPECT_EQ(win(), "");
}

// The order of the cases matters. The first has no stake yet, and the last still holds the 99 of
// the case before it, so that its missing number is what gets reported. The gold is 99.99, so 99
// can be paid and 100 cannot. A stake of 42949673 is 4294967300 hundredths, which would wrap to an
// affordable 4 in 32 bits, and the longest one does not fit 64 bits either.
TEST_F(Dice, ABetThatCannotBePlacedIsExplainedAndNotSent) {
    const struct {
        int type;
        const char *choice, *stake, *message;
    } cases[]{
        {ODD_EVEN, "selectOdd", "", "Select a bet"},
        {ODD_EVEN, "selectOdd", "100", "Not enough gold"},
        {ODD_EVEN, "selectOdd", "-5", "Select a bet"},
        {ODD_EVEN, "selectOdd", "42949673", "Not enough gold"},
        {ODD_EVEN, "selectOdd", "99999999999999999999999", "Not enough gold"},
        {EXACT_NUMBER, "3", "0", "Select a bet"},
        {ODD_EVEN, "", "99", "Select Odd/Even button"},
        // An emptied field leaves the stake as it was.
        {EXACT_NUMBER, "", "", "Select Odd/Even button"},
    };
    game.setGold(9999);
    // Cleared after the gold is set, so that whatever is found at the end was sent by the bets.
    game.network.sent.clear();
    for (const auto& test : cases) {
        bet(test.type, test.choice, test.stake);
        game.tap(dices.rollButton);
        EXPECT_EQ(game.errorMenu(), std::string{"Dices: "} + test.message) << test.stake;
        game.tap("ErrorMenu", "close");
    }
    // A number above the range locks the button instead of bringing up a message.
    bet(EXACT_NUMBER, "7", "1");
    EXPECT_FALSE(dices.rollButton.enabled());
    EXPECT_TRUE(game.network.sent.empty());
}

TEST_F(Dice, TheBackEndChecksTheBetAgain) {
    game.setGold(9999);
    // In turn: a choice other than 1 or 2, a stake that is not positive, a missing or surplus
    // part, a word for a number, and a fraction.
    for (const char* input : {"0;5", "3;5", "1;0", "1;-5", "1", "1;5;5", "odd;5", "1;2.5"}) {
        EXPECT_EQ(game.refusalOf("RollDice_OddEven", "inputRollDice", input), Refusal::BadRequest) << input;
    }
    for (const char* input : {"7;5", "-1;5", "99;5"}) {
        EXPECT_EQ(game.refusalOf("RollDice_ExactNumber", "inputRollDice", input), Refusal::BadRequest)
            << input;
    }
    // Both are well formed, so the refusal is about gold. The second is the largest signed 32-bit
    // number, which no longer fits 32 bits once turned into hundredths.
    for (const char* input : {"1;100", "1;2147483647"}) {
        EXPECT_EQ(game.refusalOf("RollDice_OddEven", "inputRollDice", input), Refusal::NotEnoughGold)
            << input;
    }
    EXPECT_EQ(game.gold(), 9999);
}

TEST_F(Dice, OneCallRunsAtATimeAndAnUnreadableReplyStartsNoAnimation) {
    game.network.delay("RollDice_OddEven", 1s);
    game.network.reply("RollDice_OddEven", "three");
    bet(ODD_EVEN, "selectOdd", "10");
    game.tap(dices.rollButton);
    // Pressed again while the delayed reply is still a second away.
    dices.rollButton.onClick();
    game.advance(5s);

    EXPECT_EQ(game.network.count("RollDice_OddEven"), 1);
    EXPECT_TRUE(game.errorPanel().starts_with("Exception: "));
    EXPECT_EQ(dices.diceNumber.text(), "");
    // A failed read must release both flags, or the game would go on counting as loading.
    EXPECT_FALSE(game.get<Resources>().loadingFlag || game.get<Utility>().isLoadingData);
}

} // namespace
} // namespace orvanta
