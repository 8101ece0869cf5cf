/*
 * Plays whole wallet flows, from a button in the game to the page and back. Each test drives the
 * window through player and the page through wallet, then checks the game's state, the chain's
 * transactions or the browser's record. Signing in comes first where a transaction follows,
 * because the page signs for that account.
 */
#include "backend/chain.h"
#include "city/buildings.h"
#include "collection/blend.h"
#include "collection/inventory.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "session/controller.h"
#include "session/player.h"
#include "session/screens/web_panel.h"
#include "window/wallet_driver.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::HasSubstr;

struct WalletWindow : testing::Test {
    void signIn(const std::string& button, const std::string& account) {
        player.tap(button);
        wallet.signIn(account);
        player.waitForTown();
    }

    // Starts the operation on the controller without going through a menu, so the panel has to be
    // shown and the window settled by hand.
    void open(void (Controller::*operation)()) {
        (game.get<Controller>().*operation)();
        game.get<WebPanel>().show();
        player.settle();
    }

    std::vector<ChainTransaction> transactions() {
        std::vector<ChainTransaction> made;
        game.inspect([&](Call& call) { made = transactionsOf(call, accountOf(call)); });
        return made;
    }

    // Each member needs the ones before it. Destruction runs backwards, so the wallet closes its
    // page while the window and the game still exist.
    TestGame game;
    WindowDriver player{game};
    WalletDriver wallet{game, player};
};

TEST_F(WalletWindow, APlayerSignsInOnTheRealPageAndUpgradesABuilding) {
    signIn("WAX Cloud Wallet", "alice.wam");
    EXPECT_EQ(game.get<Player>().WaxName, "alice.wam");

    const int level = game.get<Buildings>().level(BuildingKind::CITY);
    const std::string badge = fmt::format("level{}", int{BuildingKind::CITY});
    player.tap("City hall");
    player.tap("upgrade");
    if (player.canTap("close")) player.tap("close");
    EXPECT_EQ(player.read(badge), std::to_string(level));
    // The badge still shows the old level just after the tap, and the new one comes with game
    // time, for which the default limit of 30 s is raised.
    player.waitUntil([&] { return player.read(badge) == std::to_string(level + 1); }, 3min);
}

TEST_F(WalletWindow, OnlyThePlayerCanSignIn) {
    player.tap("WAX Cloud Wallet");
    wallet.type("#account", "x");
    wallet.click("#confirm");
    EXPECT_THAT(wallet.read("#sign-in .problem"), HasSubstr("3 to 12"));

    wallet.click("#accounts button:last-child");
    wallet.waitFor("#accounts .chosen");
    // Clicks made by a script must not sign anyone in. The last expression is the result: the
    // button is still enabled, and the next line finds no name.
    EXPECT_EQ(wallet.evaluate("$('#login').click(); $('#confirm').click(); $('#confirm').disabled"), "false");
    EXPECT_EQ(wallet.evaluate("getName()"), "");

    player.pressEscape();
    EXPECT_FALSE(game.get<WebPanel>().active());
    signIn("WAX Cloud Wallet", "bob");
}

TEST_F(WalletWindow, ThePagesSignWhatThePlayerApprovesForTheAccountThatSignedIn) {
    signIn("Anchor Wallet", "bob");

    game.get<DepositWithdrawMenu>().currentDepositQuanity = 1e9F;
    open(&Controller::depositAnchor);
    // A plain click, because approve would wait for the page to close, and here it stays open to
    // show the problem.
    wallet.click("#approve");
    EXPECT_THAT(wallet.read("#approval .problem"), HasSubstr("does not hold"));
    wallet.refuse();
    EXPECT_TRUE(player.sees("Failed to complete the transaction"));
    EXPECT_TRUE(transactions().empty());
    player.pressEscape();

    game.get<DepositWithdrawMenu>().currentDepositQuanity = 2.5F;
    open(&Controller::depositWax);
    EXPECT_EQ(wallet.read("#amount"), "2.500000 OZMAR");
    wallet.approve();
    // With six decimals, 2.5 makes 2,500,000 units. Being at index 0 also shows that the refused
    // deposit left nothing behind.
    EXPECT_EQ(transactions().at(0).transfers.at(0).units, 2'500'000);

    const auto& ozmars = game.get<Inventory>().totalOzmars;
    game.get<Blend>().blendIDSelected = {ozmars.at(0).OzmarsID, ozmars.at(1).OzmarsID, ozmars.at(2).OzmarsID};
    open(&Controller::blendAnchor);
    EXPECT_THAT(wallet.read("#assets"), HasSubstr("Zeus"));
    wallet.approve();
    EXPECT_EQ(transactions().at(1).burns.size(), 3U);
    EXPECT_EQ(game.get<Blend>().transactionID, transactions().at(1).id);
}

TEST_F(WalletWindow, ADoubleClickOnSignInApprovesNothing) {
    signIn("Anchor Wallet", "bob");
    game.get<DepositWithdrawMenu>().currentDepositQuanity = 2.5F;
    open(&Controller::depositWax);
    // As on a device where nobody has signed in to the page yet.
    wallet.evaluate("localStorage.removeItem('signer'); transact()");
    wallet.type("#account", "bob");
    // The second click falls where the confirm button was pressed, with the approve button already
    // in sight. It must neither approve nor leave that button disabled, so the deliberate approval
    // below makes exactly one transaction.
    wallet.doubleClick("#confirm", "#approval:not([hidden]) #approve");
    wallet.waitFor("#approval:not([hidden])");
    EXPECT_EQ(wallet.evaluate("$('#approve').disabled"), "false");
    EXPECT_TRUE(transactions().empty());
    wallet.approve();
    EXPECT_EQ(transactions().size(), 1);
}

TEST_F(WalletWindow, ALinkOpensInTheDevicesBrowser) {
    player.tap("Anchor Wallet");
    wallet.evaluate("$('footer').innerHTML = '<a href=\"http://127.0.0.1:9/help\">Help</a>'");
    wallet.click("footer a");
    // Signing in still works after the click, so the link has not led the page itself away.
    wallet.signIn("carol");
    EXPECT_THAT(game.browser.opened, testing::ElementsAre("http://127.0.0.1:9/help"));
}

} // namespace
} // namespace orvanta
