/*
 * Runs wallet sign-ins, deposits, burns and transfers through a TestGame, then compares the last
 * body posted to "/wallet/transact" with JSON built by the helpers below. Actions go out in two
 * ways. Those of the cloud wallet carry an empty authorization and need no tap. Those of the link
 * carry the session's permission and wait for a tap on "approve", so a test starts the action,
 * approves it and only then looks at what was sent. Either way InitWebGlWallets or the link screen
 * has to come first, or nothing is sent. Balances and assets are read straight from the simulated
 * chain.
 */
#include "backend/chain.h"
#include "collection/blend.h"
#include "economy/deposit_withdraw.h"
#include "economy/screens/canvas_example.h"
#include "services/authentication.h"
#include "services/link_transport.h"
#include "session/authentiacion.h"
#include "session/layout.h"
#include "session/login_management.h"
#include "session/player.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The authorization expected in everything that the link signs here; the cloud wallet's actions
// have "[]" in its place.
constexpr const char* aliceActive = R"([{"actor":"alice.wam","permission":"active"}])";

// The result is matched as text, so the order of the keys counts as well as their values. Doubled
// braces are fmt's escape for a single one.
std::string transferJson(std::string_view contract, std::string_view authorization, std::string_view memo,
                         std::string_view quantity, std::string_view to = "rididerare") {
    return fmt::format(R"({{"account":"{}","name":"transfer","authorization":{},)"
                       R"("data":{{"from":"alice.wam","memo":"{}","quantity":"{}","to":"{}"}}}})",
                       contract, authorization, memo, quantity, to);
}

// One burn names one asset, so burning several takes a list of these joined by commas.
std::string burnJson(std::string_view authorization, std::string_view id) {
    return fmt::format(R"({{"account":"atomicassets","name":"burnasset","authorization":{},)"
                       R"("data":{{"asset_id":"{}","asset_owner":"alice.wam"}}}})",
                       authorization, id);
}

class WalletActions : public testing::Test {
protected:
    // The account is typed in before the approval, which signs in whoever the field names.
    void answerLogin() {
        transport.accountField.setText("alice.wam");
        approve();
    }
    void approve() { game.tap("LinkTransport", "approve"); }
    // Hands the task to the scene without waiting for it, so that the test can go on to tap
    // "approve" while the task is still pending.
    void start(Task<> task) { game.scene().run(std::move(task)); }

    // The title screen's way to a link session: the set-up and a frame come before the login,
    // which does nothing when it is called without the set-up.
    void linkOnTitleScreen() {
        login.InitWebGlWallets();
        game.frame();
        start(login.LoginAndStoreSession());
        answerLogin();
    }
    // The other way to a link session, through the canvas. It needs a signed-in guest but no
    // InitWebGlWallets.
    void openLinkScreen() {
        game.signInAsGuest();
        canvas.show();
        game.tap("CanvasExample", "StartSession");
        answerLogin();
    }

    // Holds the latest transaction only, so each action is checked before the next one is started.
    std::string sent() { return game.network.lastBody("/wallet/transact"); }
    // The brackets and the comma behind them are part of the match, so an action too many, or one
    // missing, fails it.
    static auto signs(const std::string& actions) { return HasSubstr("\"actions\":[" + actions + "],"); }

    // The whole tokens that alice.wam holds. The division drops any fraction, which matters when
    // two readings are subtracted.
    std::int64_t tokens() {
        std::int64_t units = 0;
        game.inspect([&](Call& call) { units = tokenBalance(call, "alice.wam"); });
        return units / unitsPerToken;
    }
    // Copies the ids out of the call, so that a list taken before a burn can be compared with one
    // taken after it.
    std::vector<std::string> assetIds() {
        std::vector<std::string> ids;
        game.inspect([&](Call& call) {
            for (const Asset& asset : assetsOf(call, "alice.wam")) ids.push_back(asset.id);
        });
        return ids;
    }

    // Has to stay the first member: the references below are initialised from it, in the order of
    // declaration.
    TestGame game;
    LoginManagement& login = game.get<LoginManagement>();
    LinkTransport& transport = game.get<LinkTransport>();
    CanvasExample& canvas = game.get<CanvasExample>();
    Blend& blend = game.get<Blend>();
};

TEST_F(WalletActions, NothingIsSentAndNoFlagSetBeforeTheSetUpOrWithTooFewCollectibles) {
    // BlendAction returns no task to await and throws at the call itself, while the two transfers
    // report the same failure when they are awaited.
    EXPECT_THROW(login.BlendAction({"1", "2", "3"}), std::runtime_error);
    EXPECT_THROW(game.await(login.Transfer("1.000000 OZMAR")), std::runtime_error);
    EXPECT_THROW(game.await(canvas.NewTransferTokens()), std::runtime_error);
    // Without the set-up, the link's login and burn end quietly where the calls above throw.
    game.await(login.LoginAndStoreSession());
    game.await(login.BlendActionAnchor({"1", "2", "3"}));

    // From here on the set-up is done but nobody has signed in. Two collectibles are refused as a
    // bad argument, and the link's actions still end without sending.
    login.InitWebGlWallets();
    EXPECT_THROW(login.BlendAction({"1", "2"}), std::invalid_argument);
    game.await(login.BlendActionAnchor({"1", "2", "3"}));
    game.await(login.TransferAnchor1("1.000000 OZMAR"));

    // Covers every call above at once, those that threw and those that returned.
    EXPECT_EQ(game.network.count("/wallet/transact"), 0);
    EXPECT_FALSE(blend.startedBurningAction || login.loggedIn || canvas.anchorTransactionFinished);
}

TEST_F(WalletActions, TheCloudWalletSignsInDepositsAndBurns) {
    // Signs the account in at the chain's own address before the set-up, which then reaches the
    // game view within one frame and with no approval.
    game.network.forward(
        {"POST", game.settings.chainApiAddress + "/wallet/sign-in", {}, R"({"account":"alice.wam"})"});
    login.InitWebGlWallets();
    game.frame();
    ASSERT_TRUE(game.get<Layout>().gameView.active());
    const std::int64_t before = tokens();

    // A deposit above the balance does not throw: it is logged, and the finished flag stays false.
    game.await(login.Transfer("99999999.000000 OZMAR"));
    EXPECT_EQ(game.timesLogged("Error: This account does not hold that much OZMAR."), 1);
    EXPECT_FALSE(login.waxTransactionFinished);

    game.await(login.Transfer("12.500000 OZMAR"));
    EXPECT_THAT(sent(), signs(transferJson("rididerare", "[]", "Deposit In-Game", "12.500000 OZMAR")));
    EXPECT_THAT(sent(), HasSubstr(R"({"broadcast":true,"blocksBehind":3,"expireSeconds":60})"));
    // The balance is read in whole tokens, so 12.5 shows as 13: from 100, say, 87.5 is left, which
    // reads as 87.
    EXPECT_EQ(before - tokens(), 13);
    // The finished quantity keeps the whole part of 12.5.
    EXPECT_EQ(login.waxQuantityFinished, 12);
    // A transaction id is a SHA-256 digest written in hex, hence 64 characters.
    EXPECT_EQ(login.waxTransactionId.size(), 64U);
    EXPECT_TRUE(login.waxTransactionFinished);

    const std::vector<std::string> ids = assetIds();
    // There is no task to await here, so the pending request is delivered by hand before the flags
    // are read.
    login.BlendAction(ids);
    game.network.deliver();
    // All three burns travel in one transaction, in the order of the ids.
    EXPECT_THAT(sent(),
                signs(burnJson("[]", ids[0]) + ',' + burnJson("[]", ids[1]) + ',' + burnJson("[]", ids[2])));
    EXPECT_TRUE(blend.finishedBurningAction);
    EXPECT_EQ(blend.transactionID.size(), 64U);
}

TEST_F(WalletActions, TheLinkSignsWithItsSessionsPermission) {
    linkOnTitleScreen();
    ASSERT_EQ(game.get<Player>().WaxName, "alice.wam");
    EXPECT_TRUE(login.loggedIn);

    start(login.TransferAnchor1("3.000000 OZMAR"));
    approve();
    EXPECT_THAT(sent(), signs(transferJson("rididerare", aliceActive, "Deposit In-Game", "3.000000 OZMAR")));

    start(login.TransferAnchorWAX());
    approve();
    // The contract is eosio.token here, while the receiver is still the helper's default, as in a
    // token deposit.
    EXPECT_THAT(sent(), signs(transferJson("eosio.token", aliceActive, "sda", "0.00000001 WAX")));

    const std::vector<std::string> ids = assetIds();
    // Two ids are enough for the link, though BlendAction throws when it is given two.
    start(login.BlendActionAnchor({ids[0], ids[1]}));
    approve();
    EXPECT_THAT(sent(), signs(burnJson(aliceActive, ids[0]) + ',' + burnJson(aliceActive, ids[1])));
    EXPECT_EQ(assetIds().size(), ids.size() - 2);
    // One for each approval after the login: the token deposit, the WAX transfer and the burn.
    EXPECT_EQ(game.timesLogged("Transaction broadcast!"), 3);
}

TEST_F(WalletActions, TheLinkScreenSendsItsFormAndItsDeposit) {
    openLinkScreen();
    // Pins the switch to the transfer panel at 1500 ms after the login: still closed at 1499, open
    // one later.
    game.skip(1499ms);
    EXPECT_FALSE(canvas.CustomTransferPanel.active());
    game.skip(1ms);
    EXPECT_TRUE(canvas.CustomTransferPanel.active());

    // A decimal comma is accepted and leaves as a point: "2,5" is sent as "2.5 WAX".
    canvas._tokenAmountField.setText("2,5");
    canvas._toAccountField.setText("bob.wam");
    // A paste carries no target of its own. It lands in the field selected last, so the memo is
    // chosen first.
    game.tap("CanvasExample", "selectField", "memo");
    canvas.OnBrowserClipboardPaste("hello");
    game.tap("CanvasExample", "TryTransferTokens");
    approve();
    EXPECT_THAT(sent(), signs(transferJson("rididerare", aliceActive, "hello", "2.5 WAX", "bob.wam")));
    EXPECT_TRUE(canvas.anchorTransactionFinished);
    // Joins the three fields into one check: the amount is back at its zero text, and the receiver
    // and the memo are empty.
    EXPECT_EQ(canvas._tokenAmountField.text() + canvas._toAccountField.text() + canvas._memoField.text(),
              "0.00000000");

    // Closing the success panel stops the switch that would have followed.
    game.tap(transport.CloseSuccessPanelButton);
    // The two seconds that follow outlast the 1500 ms seen after the login, so a switch still
    // pending would have replaced this panel.
    game.tap("CanvasExample", "showActions");
    game.advance(2s);
    EXPECT_TRUE(canvas.CustomActionsPanel.active());

    const std::int64_t before = tokens();
    // TransferAnchor takes no amount. It reads this field and writes it with six decimals, 7
    // becoming "7.000000 OZMAR".
    canvas.anchorQuantityFinished = 7;
    login.TransferAnchor();
    approve();
    EXPECT_THAT(sent(), signs(transferJson("rididerare", aliceActive, "Deposit In-Game", "7.000000 OZMAR")));
    EXPECT_EQ(before - tokens(), 7);
}

TEST_F(WalletActions, TheLedgerRefusesWhatTheSignerMayNotSend) {
    openLinkScreen();
    // The first two rows spend from accounts other than the signer's. The others keep the signer
    // and vary the quantity: its size, its sign, its symbol, and one with no number at all.
    for (const auto& [from, quantity] : {std::pair{"bob.wam", "1.000000 OZMAR"},
                                         {"rididerare", "1.000000 OZMAR"},
                                         {"alice.wam", "11 WAX"},
                                         {"alice.wam", "-1 WAX"},
                                         {"alice.wam", "0 WAX"},
                                         {"alice.wam", "1 GOLD"},
                                         {"alice.wam", "WAX"}}) {
        // The task is kept in a variable because the approval has to come before the await, and
        // the refusal is thrown from the await.
        Task<> transfer = canvas.Transfer(from, "carol.wam", quantity, "");
        approve();
        EXPECT_THROW(game.await(std::move(transfer)), RequestFailure) << from << ' ' << quantity;
        EXPECT_TRUE(transport.failurePanel.active());
    }
    // Holds after all seven rows, as no transfer in this test succeeds.
    EXPECT_FALSE(canvas.anchorTransactionFinished);
}

TEST_F(WalletActions, AStoredSessionIsRestoredUntilItIsLoggedOut) {
    openLinkScreen();
    // Emptied so that the name checked below can only have come from the restored session.
    canvas._fromAccountField.setText("");
    game.tap("CanvasExample", "RestoreASession");
    EXPECT_EQ(canvas._fromAccountField.text(), "alice.wam");

    game.tap("CanvasExample", "DoLogout");
    game.tap("CanvasExample", "RestoreASession");
    // The login and the first restore make two. The restore after the logout finds no session and
    // adds none.
    EXPECT_EQ(game.timesLogged("alice.wam logged-in"), 2);
    EXPECT_FALSE(canvas.TransferButton.enabled());
}

TEST_F(WalletActions, ALinkThatLogsInAgainKeepsItsEarlierKey) {
    openLinkScreen();
    // The key is found by its prefix. The entry ending in "Earlier" is passed over, since it lists
    // replaced values and not the current one.
    const auto stored = std::ranges::find_if(game.preferences.values, [](const auto& entry) {
        return entry.first.starts_with("default-prefix-") && !entry.first.ends_with("Earlier");
    });
    ASSERT_NE(stored, game.preferences.values.end());
    // Copies both parts before the second login replaces the stored value; a reference would show
    // the new one.
    const auto [key, first] = *stored;

    game.tap("CanvasExample", "StartSession");
    answerLogin();
    EXPECT_NE(game.preferences.read(key), first);
    // The replaced value is kept, and it is the only one.
    EXPECT_THAT(game.preferences.earlier(key), testing::ElementsAre(first));
}

TEST(AnonymousSignIn, SignsInByItselfOrReportsWhyNot) {
    TestGame game;
    // Cut before the component is added, because it signs in on its own during the next frame.
    game.network.disconnect("/v1/auth/anonymous");
    game.scene().add<Authentiacion>(game.scene().root());
    game.frame();
    EXPECT_THAT(game.errorPanel(), StartsWith("Exception"));

    game.network.restore("/v1/auth/anonymous");
    // The second attempt starts from a restarted game, with the component added again.
    game.restart();
    game.scene().add<Authentiacion>(game.scene().root()).logEvents();
    game.frame();
    EXPECT_TRUE(game.get<Authentication>().signedIn());
    EXPECT_EQ(game.timesLogged("PlayerID: " + game.playerId()), 1);
}

} // namespace

} // namespace orvanta
