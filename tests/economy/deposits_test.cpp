/*
 * Checks how token transfers to the game become gold, and when a withdrawal is allowed again.
 * Transfers are made on the chain behind the backend's back; a test then has one credited directly
 * by its id, or restarts the game so that signing in picks up what is still open. The balance is
 * compared after each step to show that a transfer counts once, and that one which cannot be
 * credited yet is kept for later.
 */
#include "backend/chain.h"
#include "backend/economy/deposits.h"
#include "backend/economy/withdrawals.h"
#include "economy/deposit_withdraw.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// This is the game's account on the chain; the running game itself is called player in these
// tests.
const std::string game{gameAccount};
const std::string memo{depositMemo};

class Deposits : public testing::Test {
protected:
    Deposits() {
        player.signInAsGuest();
        player.setGold(0);
        player.inspect([&](Call& call) { account = accountOf(call); });
    }

    /// Gives the account the tokens first, so that it can send them.
    std::string send(const std::string& from, const TokenTransfer& transfer) {
        std::string id;
        player.inspect([&](Call& call) {
            // The funds come from the game's account under the memo "test", which must not count
            // as a deposit.
            transferTokens(call, game, {from, transfer.units, "test"});
            id = transferTokens(call, from, transfer);
        });
        return id;
    }

    int credit(const std::string& id) {
        int code = -1;
        player.inspect([&](Call& call) { code = creditDeposit(call, id); });
        return code;
    }

    // The guest keeps account and gold across the restart, so a difference in the balance comes
    // from what start-up did.
    void startAgain() {
        player.restart();
        player.signInAsGuest();
    }

    TestGame player;
    std::string account;
};

TEST_F(Deposits, ThoseLeftUnverifiedAreCreditedOnceAtStartUp) {
    const std::string reported = send(account, {game, 10 * unitsPerToken, memo});
    // A hundredth of gold takes 10,000 units, so 2,509,999 units are worth 250 and the 9,999 left
    // over do not round up.
    const std::string pending = send(account, {game, 2'509'999, memo});
    EXPECT_EQ(credit(reported), DepositCode::OK);
    EXPECT_EQ(player.gold(), 1000);

    startAgain();
    EXPECT_EQ(player.gold(), 1250);
    EXPECT_EQ(player.get<Resources>().currentPlayerBalance.Balance, 1250);

    startAgain();
    EXPECT_EQ(credit(pending), DepositCode::DUPLICATE);
    EXPECT_EQ(player.gold(), 1250);
}

TEST_F(Deposits, WhatIsTooLittleForAHundredthJoinsTheNextOne) {
    // 16,000 units give one hundredth and leave 6,000. Adding 3,999 makes 9,999, still too little,
    // and the last single unit completes the second hundredth.
    const std::string first = send(account, {game, 16'000, memo});
    EXPECT_EQ(credit(first), DepositCode::OK);
    EXPECT_EQ(credit(first), DepositCode::DUPLICATE);
    EXPECT_EQ(credit(send(account, {game, 3999, memo})), DepositCode::OK);
    EXPECT_EQ(player.gold(), 1);

    EXPECT_EQ(credit(send(account, {game, 1, memo})), DepositCode::OK);
    EXPECT_EQ(player.gold(), 2);
}

TEST_F(Deposits, OnlyThePlayersOwnTransferToTheGameWithItsMemoCounts) {
    // One condition is broken at a time: the sender, the receiver, then the memo. The last id
    // belongs to no transfer and gets a different code, as there is nothing to judge.
    EXPECT_EQ(credit(send("somebody", {game, unitsPerToken, memo})), DepositCode::FORCED_TRANS);
    EXPECT_EQ(credit(send(account, {"somebody", unitsPerToken, memo})), DepositCode::FORCED_TRANS);
    EXPECT_EQ(credit(send(account, {game, unitsPerToken, "A gift"})), DepositCode::FORCED_TRANS);
    EXPECT_EQ(credit(std::string(64, 'f')), DepositCode::PROCESS_ERROR);

    EXPECT_EQ(player.send("VerifyPendingDeposits"), "0");
    EXPECT_EQ(player.gold(), 0);
}

TEST_F(Deposits, OneThatTheBalanceCannotHoldWaitsAndDoesNotStopTheLoad) {
    // One token is worth 100 hundredths, so this balance would pass the largest int by exactly
    // one. The deposit stays open, sign-in still succeeds, and a later start credits it once there
    // is room.
    player.setGold(std::numeric_limits<int>::max() - 99);
    send(account, {game, unitsPerToken, memo});
    startAgain();

    player.setGold(0);
    startAgain();
    EXPECT_EQ(player.gold(), 100);
}

TEST_F(Deposits, TheWithdrawalCoolDownIsReadAtStartUpAndRoundedUp) {
    EXPECT_EQ(player.send("CheckTimeWithdraw"), "0");

    // 90,001 ms is one more than 90 seconds and becomes 91, so the client never shows the
    // withdrawal as open too early.
    player.inspect([](Call& call) { call.own<WithdrawalBook>().nextAllowed = call.now() + 90'001ms; });
    startAgain();
    const Instant allowed = player.clock.now() + 91s;
    EXPECT_EQ(player.get<DepositWithdrawMenu>().nextTimeWithdraw, allowed);

    // The reply must be a whole number. A bad one raises an error and leaves the time that was
    // read before.
    player.network.reply("CheckTimeWithdraw", "1.5");
    EXPECT_THROW(player.await(player.get<DepositWithdraw>().CheckTimeWithdraw()), ReadError);
    EXPECT_EQ(player.get<DepositWithdrawMenu>().nextTimeWithdraw, allowed);
}

} // namespace
} // namespace orvanta
