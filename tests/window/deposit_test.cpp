/*
 * Signs in with each of two wallets and checks that a refused deposit is never sent for
 * verification, while an approved one changes both balances.
 */
#include "window/wallet_driver.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(DepositWindow, ADepositOnTheRealPageMovesTokensOnlyWhenItIsApproved) {
    for (const char* signInButton : {"WAX Cloud Wallet", "Anchor Wallet"}) {
        SCOPED_TRACE(signInButton);
        TestGame game;
        WindowDriver player{game};
        WalletDriver wallet{game, player};
        player.tap(signInButton);
        wallet.signIn("alice.wam");
        player.waitForTown();
        player.tap("Wallet");
        // Typed once: the second attempt does not enter it again, yet the wallet page must show
        // 25.500000.
        player.type("amount", "25.5");

        player.tap("Deposit");
        player.tap("Confirm");
        wallet.refuse();
        EXPECT_TRUE(player.sees("Failed to complete the transaction"));
        player.pressEscape();
        // Leaves time for a late verification call before counting none.
        player.advance(15s);
        EXPECT_EQ(game.network.count("VerifyDeposit"), 0);

        player.tap("Deposit");
        player.tap("Confirm");
        EXPECT_EQ(wallet.read("#amount"), "25.500000 OZMAR");
        wallet.approve();
        player.waitFor("being verified");
        player.waitFor("Deposit complete");
        player.tap("OK");
        EXPECT_FALSE(player.sees("being verified"));
        // The deposit of 25.5 shows on both sides: 5000 + 25.5 and 10000 - 25.5.
        EXPECT_TRUE(player.sees("5025.5"));
        EXPECT_TRUE(player.sees("9974.500000 OZMAR"));
    }
}

} // namespace
} // namespace orvanta
