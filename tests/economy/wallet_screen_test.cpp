/*
 * Takes deposits and withdrawals through the wallet screen, the signing page and the back end,
 * with simulated time driving the checks and waits. A start handler fixes the amount and opens a
 * confirmation, and a second handler acts on that amount. An approved deposit yields a transaction
 * id, which the game keeps and asks VerifyDeposit about until it is credited or the checks end.
 * Withdrawals pass the screen's checks first and then the back end's own. Gold is counted in
 * hundredths throughout.
 */
#include "backend/test_backend.h"
#include "economy/deposit_withdraw.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "session/controller.h"
#include "session/login_management.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/web_panel.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

constexpr std::int64_t startingGold = hundredths(5000);

struct WalletScreen : testing::Test {
    WalletScreen() { open(); }

    // Separate from the constructor so that a test can sign in and open the menu again after a
    // restart.
    void open() {
        game.signInWithWallet();
        game.tap("MenuActive", "Deposit_Withdraw");
    }

    // Looked up on each call, so no reference is held across a restart.
    DepositWithdrawMenu& menu() { return game.get<DepositWithdrawMenu>(); }
    bool doneShown() { return game.get<DepositWithdraw>().depositDone.active(); }
    void tap(std::string_view handler) { game.tap("DepositWithdrawMenu", handler); }

    void enter(const std::string& amount, std::string_view handler) {
        // Closes an error left by an earlier entry, so that loops reading errorMenu see the result
        // of the current one.
        game.tap("ErrorMenu", "close");
        menu().input.setText(amount);
        tap(handler);
    }

    /// Gives the transaction's id.
    std::string deposit(const std::string& amount) {
        enter(amount, "startDeposit");
        tap("depositTokens");
        const std::string id = game.web.approve();
        // Lets the game take in the approval before the test goes on.
        game.frame();
        return id;
    }

    TestGame game;
};

// Text that is empty or still the placeholder counts as 0. A sum past the 32-bit limit stops
// there: 2147483640 + 100 gives 2147483647. Zero isn't reduced, though 5 less 10 gives -5.
TEST_F(WalletScreen, TheSteppersCountInWholeNumbersAndCannotOverflow) {
    for (const auto& [before, handler, after] : {std::tuple{"", "add10", "10"},
                                                 {"Amount...", "reduce100", "0"},
                                                 {"7", "add1000", "1007"},
                                                 {"5", "reduce10", "-5"},
                                                 {"0", "reduce1", "0"},
                                                 {"-5", "add1", "-4"},
                                                 {"2147483640", "add100", "2147483647"},
                                                 {"2.5", "add1", "2.5"}}) {
        // Checked before each entry, so it covers the rounds before it; the last pair, 2.5, is the
        // one that raises the error read after the loop.
        EXPECT_EQ(game.errorPanel(), "");
        enter(before, handler);
        EXPECT_EQ(menu().input.text(), after) << before << ' ' << handler;
    }
    EXPECT_EQ(game.errorPanel(), "Exception: The amount must be a whole number.");
}

TEST_F(WalletScreen, ADepositIsCreditedOnceTenSecondsAfterItWasSigned) {
    EXPECT_EQ(menu().WalletBalance.text(), "10000.000000 OZMAR");
    const std::string id = deposit("25.5");
    EXPECT_FALSE(game.get<WebPanel>().active());

    game.advance(9s);
    EXPECT_EQ(game.network.count("VerifyDeposit"), 0);
    game.advance(1s);
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(game.network.lastBody("VerifyDeposit"), R"({"transactionId":")" + id + R"("})");
    EXPECT_EQ(menu().GameBalance.text(), "5025.5");
    EXPECT_EQ(menu().WalletBalance.text(), "9974.500000 OZMAR");
    // The id is dropped once the deposit is credited, which is what tells a finished deposit from
    // one still to be checked.
    EXPECT_EQ(game.get<Controller>().transactionID, "");

    game.tap("DepositWithdraw", "closeDone");
    // Asks again about an id already paid. The back end is asked once more, the count goes from 1
    // to 2, but no gold is added and no success is shown.
    game.get<DepositWithdraw>().testDeposit(id);
    game.advance(5min);
    EXPECT_EQ(game.network.count("VerifyDeposit"), 2);
    EXPECT_FALSE(doneShown());
    EXPECT_EQ(game.gold(), startingGold + 2550);
}

TEST_F(WalletScreen, ADepositOutlivesItsMenuTheNextDepositAndTheGame) {
    deposit("1");
    game.advance(5s);
    // The first deposit is only five seconds old and still unchecked. Its id must not be lost when
    // the second one arrives: 1 + 20 gold are both credited.
    deposit("20");
    game.tap("MenuActive", "Close");
    game.advance(10s);
    EXPECT_EQ(game.gold(), startingGold + 2100);

    deposit("300");
    // The 300 is not yet checked when the game ends, so its id has to survive the restart. 5000 +
    // 21 + 300 gives 5321.
    game.restart();
    open();
    EXPECT_EQ(menu().GameBalance.text(), "5321");
}

TEST_F(WalletScreen, ADepositIsAskedAboutTwentyTimesAMinuteApart) {
    for (const bool creditedAtLast : {false, true}) {
        // Clears the requests of the previous round, so both rounds count from zero.
        game.network.sent.clear();
        // The answer 1 means not credited yet and keeps the checks going.
        game.network.reply("VerifyDeposit", "1");
        deposit("1");
        game.skip(10s);
        // The first check comes at 10 seconds and 18 more follow a minute apart, which makes 19.
        // The 59 seconds after them add none, and one more second brings the twentieth.
        for (int minute = 0; minute < 18; ++minute) game.skip(1min);
        game.skip(59s);
        EXPECT_EQ(game.network.count("VerifyDeposit"), 19);
        EXPECT_EQ(game.errorMenu(), "");

        // The last check still counts: a deposit credited just in time ends in success, otherwise
        // the error appears. Neither outcome leads to a further check.
        if (creditedAtLast) game.network.restore("VerifyDeposit");
        game.skip(1s);
        EXPECT_EQ(doneShown(), creditedAtLast);
        EXPECT_EQ(game.errorMenu().starts_with("Deposit Error: "), !creditedAtLast);
        game.advance(5min);
        EXPECT_EQ(game.network.count("VerifyDeposit"), 20);
    }
}

TEST_F(WalletScreen, AnUnreadableAnswerEndsTheChecksAndKeepsTheId) {
    game.network.reply("VerifyDeposit", "soon");
    const std::string id = deposit("1");
    game.advance(5min);
    EXPECT_EQ(game.network.count("VerifyDeposit"), 1);
    EXPECT_EQ(game.timesLogged("[VERIFY DEPOSIT] soon"), 1) << "logged as it came";
    EXPECT_THAT(game.errorPanel(), testing::StartsWith("Exception"));
    // The id is kept, unlike after a credited deposit, because the answer did not settle what
    // became of the transaction.
    EXPECT_EQ(game.get<Controller>().transactionID, id);
}

TEST_F(WalletScreen, ADepositNeedsAnAmountAboveZeroAndNamesWhatWillBeSent) {
    // Some of these are numbers and still refused: 0.0000004 is zero at six decimals, and 1e39 is
    // beyond the range of a float.
    for (const char* amount : {"", "0", "-3", "0.0000004", "1e39", "NaN", "Infinity", "ten"}) {
        enter(amount, "startDeposit");
        EXPECT_EQ(game.errorMenu(), "Incorrect Amount: Put a correct amount") << amount;
        EXPECT_FALSE(menu().confirmDeposit.active()) << amount;
    }
    for (const auto& [typed, sent] :
         {std::pair{"100", "100"}, {"16777217", "16777216"}, {"12.3456789", "12.345679"}}) {
        enter(typed, "startDeposit");
        EXPECT_EQ(menu().depositAmount.text(),
                  fmt::format("Are you about to deposit {} OZMAR.Are you sure?", sent));
    }
    // The text is changed after the confirmation opened. The page must get 12.345679, the last
    // amount confirmed, and not 999.
    enter("999", "depositTokens");
    EXPECT_EQ(game.web.page.scripts.at(0), "updateQuantity('12.345679');");
}

TEST_F(WalletScreen, AWithdrawalSendsWhatWasConfirmedAndPaysItLessTheFee) {
    enter("15", "startWithdraw");
    EXPECT_EQ(menu().withdrawAmount.text(),
              "There is a 4% withdraw fee. Are you about to withdraw 14.4 OZMAR.Are you sure?");
    // The same rule for withdrawals: 4000 is typed too late and 15 is sent. The game balance loses
    // the full 15, while the wallet gains 15 - 0.6 = 14.4.
    enter("4000", "withdrawTokens");
    EXPECT_EQ(game.network.lastBody("VerifyWithdraw"), R"({"tokens":"15"})");
    EXPECT_EQ(menu().GameBalance.text(), "4985");
    EXPECT_EQ(menu().WalletBalance.text(), "10014.400000 OZMAR");
    EXPECT_FALSE(menu().confirmWithdraw.active());

    // A second withdrawal within 24 hours is refused with a 409. The refusal must still close the
    // confirmation and lower the loading flag, or the screen would stay blocked.
    enter("15", "startWithdraw");
    tap("withdrawTokens");
    EXPECT_THAT(game.errorPanel(), testing::HasSubstr("possible in 24:00:00"));
    EXPECT_THAT(game.errorPanel(), testing::StartsWith("API Response: "));
    EXPECT_EQ(game.get<ErrorHandler>().errorCodeLabel.text(), "Error Code: 409");
    EXPECT_FALSE(menu().confirmWithdraw.active());
    EXPECT_FALSE(game.get<Resources>().loadingFlag);

    // The wait goes on while the game is closed: 23 hours away, then an hour less 1.5 seconds.
    game.restart(23h);
    open();
    game.skip(1h - 1500ms);
    // The 1.5 seconds left are shown cut down to whole seconds. With half a second left the button
    // is already active.
    EXPECT_EQ(menu().timeText.text(), "00:00:01");
    EXPECT_FALSE(menu().withdrawButton.active());
    game.skip(1s);
    EXPECT_TRUE(menu().withdrawButton.active());
    // Completes the full 24 hours before the back end is asked; 0 means it did not refuse.
    game.skip(500ms);
    EXPECT_EQ(game.refusalOf("VerifyWithdraw", "tokens", "1"), 0);
}

// The amount must be above zero, then within the maximum, then within the balance. 10001 breaks
// the last two rules and gets the message about the maximum.
TEST_F(WalletScreen, AWithdrawalIsCheckedInOrder) {
    for (const auto& [gold, amount, message] :
         {std::tuple{9999, "0", "Incorrect Amount: Put a correct amount"},
          {9999, "-2.5", "Incorrect Amount: Put a correct amount"},
          {9999, "10001", "Incorrect Amount: Maximum 10000 tokens to withdraw"},
          {9999, "100", "Incorrect Amount: Amount above the game balance"},
          {1'000'000, "10000", ""}}) {
        game.setGold(gold);
        enter(amount, "startWithdraw");
        EXPECT_EQ(game.errorMenu(), message) << amount;
        EXPECT_EQ(menu().confirmWithdraw.active(), game.errorMenu().empty()) << amount;
    }
    enter("12.5", "startWithdraw");
    EXPECT_EQ(game.errorPanel(), "Exception: The amount must be a whole number.");

    game.get<LoginManagement>().enableWithdraw = false;
    // An empty amount would be an error too, so this message shows that the switch is looked at
    // first. The button stays enabled so that a tap can explain why.
    enter("", "startWithdraw");
    EXPECT_TRUE(menu().withdrawButton.enabled());
    EXPECT_EQ(game.errorMenu(), "Disabled Withdraw: Withdrawals are disabled");
}

TEST_F(WalletScreen, TheBackEndMovesNoGoldForAnAmountOutOfBounds) {
    EXPECT_EQ(game.refusalOf("VerifyWithdraw", "tokens", "5001"), Refusal::NotEnoughGold);
    // Enough gold for any amount up to the maximum, so 10001 is refused for its size and not for
    // the balance. 4294967297 would become 1 if cut to 32 bits.
    game.setGold(hundredths(20'000));
    for (const char* amount : {"0", "-5", "1.5", "10001", "4294967297", "99999999999999999999", "ten", ""}) {
        EXPECT_EQ(game.refusalOf("VerifyWithdraw", "tokens", amount), Refusal::BadRequest) << amount;
    }
    EXPECT_EQ(game.gold(), hundredths(20'000));
    // Refused withdrawals start no 24-hour wait.
    EXPECT_EQ(game.send("CheckTimeWithdraw"), "0");
    EXPECT_EQ(game.send("GetPlayerBalanceOZMAR"), R"("10000.000000 OZMAR")");
}

using Withdrawals = TestBackend;

TEST_F(Withdrawals, CanBeSwitchedOffOnTheBackEnd) {
    rulebook = gameRulebook();
    for (const bool enabled : {true, false}) {
        options.switches.enableWithdraw = enabled;
        // The changed switch is followed by a restart, and the player signs up again for each
        // round.
        restart();
        signUp("alice.wam");
        EXPECT_EQ(refusalOf("VerifyWithdraw", R"({"tokens":"1"})"), enabled ? 0 : Refusal::Forbidden);
    }
}

TEST(AGuest, IsToldThatDepositsAndWithdrawalsNeedAWallet) {
    TestGame game;
    game.signInAsGuest();
    game.tap("MenuActive", "Deposit_Withdraw");
    for (const char* handler : {"add10", "startDeposit", "depositTokens"})
        game.tap("DepositWithdrawMenu", handler);
    EXPECT_TRUE(game.get<WebPanel>().needsWallet.activeInHierarchy());
    EXPECT_FALSE(game.web.isOpen());
    game.tap("WebPanel", "close");
    EXPECT_FALSE(game.get<WebPanel>().active());

    EXPECT_EQ(game.get<DepositWithdrawMenu>().withdrawButton.state().hint, "Needs a wallet");
    // The back end refuses a guest itself and doesn't rely on the inactive button.
    EXPECT_EQ(game.refusalOf("VerifyWithdraw", "tokens", "10"), Refusal::Forbidden);
}

} // namespace
} // namespace orvanta
