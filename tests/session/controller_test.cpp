/*
 * Runs the controller against a fake web view and checks what it makes of the answers from wallet
 * sign-in, deposit and blend pages. A test opens a page by a tap or through open(), sets the
 * page's next answer on game.web and lets frames pass, in which the controller asks and the answer
 * comes back. After poll() the resulting flags can still be read, while game.frame() also serves
 * them and so closes the page. Deposits leave their result in the controller, blends leave theirs
 * in Blend, and several tests guard that split.
 */
#include "backend/chain.h"
#include "collection/blend.h"
#include "collection/inventory.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "session/controller.h"
#include "session/layout.h"
#include "session/player.h"
#include "session/screens/main_menu_handler.h"
#include "session/screens/web_panel.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Compared in full with the error menu, so a change of wording in the program has to be repeated
// here.
constexpr auto failureMessage = "Transaction: Failed to complete the transaction";

class ControllerTest : public testing::Test {
protected:
    Controller& controller() { return game.get<Controller>(); }
    Blend& blend() { return game.get<Blend>(); }
    bool panelShown() { return game.get<WebPanel>().active(); }

    /// Opens a page as the owners of deposits and blends do, and lets it load.
    void open(void (Controller::*operation)()) {
        (controller().*operation)();
        game.get<WebPanel>().show();
        // Tests read page.scripts right after open(), so the load must be delivered here and not
        // in a later frame.
        game.web.deliver();
    }

    /// One poll and its answer, with no frame after it in which the flags would be served.
    void poll() {
        // The frame asks and the delivery answers. In the other order the answer would still be
        // outstanding when the test looks at the flags.
        game.scene().frame();
        game.web.deliver();
    }

    // Needs a signed-in game whose inventory is loaded: at() throws if it holds fewer than three.
    void pickThreeOzmars() {
        for (int pick = 0; pick < 3; ++pick) {
            blend().blendIDSelected.at(pick) = game.get<Inventory>().totalOzmars.at(pick).OzmarsID;
        }
    }

    TestGame game;
};

// The digits come from the shortest text that gives the same float, and are then padded or rounded
// to six places. 1234.56F is really 1234.56005859375, so printing its exact value would give
// 1234.560059 instead of 1234.560000.
TEST(DepositQuantity, IsTheShortestFormWithSixDecimals) {
    const std::vector<std::pair<float, std::string>> cases{{25, "25.000000"},
                                                           {2.5F, "2.500000"},
                                                           {1234.56F, "1234.560000"},
                                                           {0.00001F, "0.000010"},
                                                           {1e10F, "10000000000.000000"},
                                                           {0.1234567F, "0.123457"}};
    for (const auto& [tokens, text] : cases) EXPECT_EQ(depositQuantity(tokens), text);
}

TEST_F(ControllerTest, TheCloudPageIsSetUpAndPolledUntilItGivesAnAccount) {
    game.tap("LoginManagement", "CloudWalletLogin");
    // Held by reference, so that the later checks see the scripts that polling adds.
    const FakeWebViews::Page& page = game.web.page;
    EXPECT_EQ(page.address, game.settings.webSiteAddress + "/WEB_WAX/Login");
    EXPECT_THAT(game.web.removedCookies, ElementsAre(game.settings.webSiteAddress + "/Login"));
    EXPECT_TRUE(game.web.windowsFromScripts && page.multipleWindows && page.externalLinks &&
                page.cacheCleaned);
    EXPECT_THAT(
        page.addedScripts,
        ElementsAre("function getName(){\r\nreturn document.getElementById(\"updater\").value;\r\n  }"));
    EXPECT_EQ(page.scripts.front(), "$(\"#login\").click();0");

    // An empty answer means that no account is known yet: after five seconds the last script is
    // still the question, and the page stays up.
    game.web.answerWith(std::nullopt);
    game.advance(5s);
    EXPECT_EQ(page.scripts.back(), "getName();");
    EXPECT_TRUE(page.shown && panelShown());
    EXPECT_FALSE(controller().loggedIn);

    // Three polls are in flight, and only the first answer counts.
    game.web.signIn("alice.wam");
    // These frames ask without delivering; game.frame() then lets the answers through and
    // completes the sign-in.
    for (int frame = 0; frame < 3; ++frame) game.scene().frame();
    game.frame();
    EXPECT_EQ(game.timesLogged("User: alice.wam"), 1);
    EXPECT_FALSE(game.web.isOpen() || panelShown());
    EXPECT_TRUE(game.get<Layout>().gameView.active());
    EXPECT_EQ(game.get<Player>().WaxName, "alice.wam");
    EXPECT_FALSE(game.get<Inventory>().totalOzmars.empty());
}

// A step is logged when the answer differs from the one before it. Sixty equal polls give one
// line, the change to no answer a second, and the account a third.
TEST_F(ControllerTest, AnAnswerThatEveryPollRepeatsIsLoggedOnce) {
    const auto polls = [this](int count) {
        for (int frame = 0; frame < count; ++frame) poll();
    };
    game.tap("LoginManagement", "CloudWalletLogin");
    polls(60);
    EXPECT_EQ(game.timesLogged("Step 1.2"), 1);
    game.web.answerWith(std::nullopt);
    polls(60);
    EXPECT_EQ(game.timesLogged("Step 1.2"), 2);
    game.web.signIn("alice.wam");
    game.frame();
    EXPECT_EQ(game.timesLogged("Step 1.2"), 3);
    EXPECT_EQ(game.timesLogged("Step 1.4"), 1);

    // Set before the page opens, because the load already writes the amount into the page.
    game.get<DepositWithdrawMenu>().currentDepositQuanity = 1;
    open(&Controller::depositWax);
    polls(60);
    EXPECT_EQ(game.timesLogged("Step 5"), 1) << "a new page is noted anew";
    game.web.approve();
    poll();
    EXPECT_EQ(game.timesLogged("Step 5"), 2);
    EXPECT_EQ(game.timesLogged("Step 8"), 1);
    EXPECT_TRUE(controller().transactDone);
}

// Closing must end the sign-in under way, or the other wallet could not be started and carried
// through to the game view.
TEST_F(ControllerTest, ClosingASignInPageLeavesTheOtherWalletOpenToUse) {
    game.tap("LoginManagement", "CloudWalletLogin");
    game.tap("WebPanel", "close");
    EXPECT_FALSE(game.web.isOpen() || panelShown());
    EXPECT_TRUE(game.get<MainMenuHandler>().WaxButton.active());

    game.tap("LoginManagement", "AnchorWalletLogin");
    EXPECT_THAT(game.web.page.address, EndsWith("/WEB_ANCHOR/LoginAnchor"));
    EXPECT_THAT(game.web.page.scripts, Contains("Alogin();"));
    game.web.signIn("bob");
    game.frame();
    EXPECT_EQ(game.get<Player>().logginType, "AnchorWallet");
    EXPECT_TRUE(game.get<Layout>().gameView.active());
}

TEST_F(ControllerTest, ADepositPageHandsOverItsTransaction) {
    game.signInWithWallet();
    game.get<DepositWithdrawMenu>().currentDepositQuanity = 2.5F;
    for (const auto& [operation, path] : {std::pair{&Controller::depositWax, "/WEB_WAX/Transact"},
                                          std::pair{&Controller::depositAnchor, "/WEB_ANCHOR/LoginAnchor"}}) {
        open(operation);
        EXPECT_THAT(game.web.page.address, EndsWith(path));
        EXPECT_THAT(game.web.page.scripts, ElementsAre("updateQuantity('2.500000');", "transact();"));

        const std::string id = game.web.approve();
        poll();
        EXPECT_TRUE(controller().transactDone);
        EXPECT_EQ(controller().transactionID, id);
        // The amount has six decimals, so 2.5 goes out as 2.500000 and arrives on the chain as
        // 2,500,000 units.
        game.inspect(
            [&](Call& call) { EXPECT_EQ(findTransaction(call, id)->transfers.at(0).units, 2'500'000); });
        // Serves transactDone and closes the page, so the second operation starts without one.
        game.frame();
        EXPECT_FALSE(game.web.isOpen() || panelShown());
    }
}

TEST_F(ControllerTest, ARefusalIsReportedAndHandsNothingOver) {
    game.signInWithWallet();
    for (const auto operation : {&Controller::depositWax, &Controller::blendAnchor}) {
        open(operation);
        game.web.refuse();
        poll();
        EXPECT_EQ(game.errorMenu(), failureMessage);
        EXPECT_FALSE(game.web.isOpen() || controller().transactDone || blend().finishedBurningAction);
        // Each kind of page has its own close flag, so a refused blend must not be signalled as a
        // refused deposit.
        EXPECT_TRUE(operation == &Controller::depositWax ? controller().flagCloseWeb
                                                         : controller().flagCloseWebBlend);
        // Otherwise the deposit's message would still be up when the blend's is checked.
        game.tap("ErrorMenu", "close");
    }
}

TEST_F(ControllerTest, ABurnAfterAnAbandonedDepositIsNotTakenForOne) {
    game.signInWithWallet();
    pickThreeOzmars();
    // The deposit is given up in two ways: closed with the button, or simply replaced by the blend
    // page. Either way the next answer belongs to the blend.
    for (const bool closedByButton : {true, false}) {
        open(&Controller::depositWax);
        if (closedByButton) game.tap("WebPanel", "close");
        open(&Controller::blendWax);
        game.web.answerWith("burn-id");
        poll();
        EXPECT_EQ(blend().transactionID, "burn-id");
        // Reads the flag and clears it, so that the second pass cannot succeed on the first one's
        // result.
        EXPECT_TRUE(std::exchange(blend().finishedBurningAction, false));
        EXPECT_FALSE(controller().transactDone);
    }
}

TEST_F(ControllerTest, ABlendPageIsAskedUntilItHasAnAnswerThatIsAwaited) {
    game.signInWithWallet();
    pickThreeOzmars();
    open(&Controller::blendWax);
    game.web.answerWith(std::nullopt);
    poll();
    EXPECT_TRUE(game.web.isOpen()) << "no answer is not a transaction id";

    const std::string id = game.web.approve();
    // While no burn is awaited, the answer is not taken and the page stays open. Once the flag is
    // set again, the next poll picks up the same id.
    blend().startedBurningAction = false;
    poll();
    EXPECT_TRUE(game.web.isOpen());

    blend().startedBurningAction = true;
    poll();
    EXPECT_EQ(blend().transactionID, id);
    game.inspect([&](Call& call) { EXPECT_EQ(findTransaction(call, id).value().burns.size(), 3U); });
}

TEST_F(ControllerTest, AssetIdsCannotBreakOutOfTheirScript) {
    blend().blendIDSelected = {"1');alert('", "2\\", "0"};
    open(&Controller::blendWax);
    EXPECT_THAT(game.web.page.scripts,
                ElementsAre(R"(updateAssetId('1\x27);alert(\x27;2\x5c;0');)", "blend();"));
}

TEST_F(ControllerTest, TheFrameFollowsTheScaleAndKeepsToTheBlendRectangleOnceUsed) {
    controller().setReferenceRectTransformDeposit({10.4F, 20, 300, 200});
    controller().setReferenceRectTransformBlend({1, 2, 3, 4});
    open(&Controller::depositWax);
    // Changed after the page has opened, so the frame has to be worked out again while it is
    // showing. The left edge, 10.4 times 2, is expected as 20 and not as the nearest whole number,
    // 21.
    game.web.scale = 2;
    game.frame();
    EXPECT_EQ(game.web.page.frame, (Rectangle{20, 40, 600, 400}));

    // Opening a blend page once switches the rectangle for good: the deposit page after it gets
    // {1, 2, 3, 4} doubled, not its own.
    open(&Controller::blendWax);
    open(&Controller::depositWax);
    EXPECT_EQ(game.web.page.frame, (Rectangle{2, 4, 6, 8}));
}

TEST_F(ControllerTest, AGuestIsToldThatAWalletIsNeededAndCanCloseThePanel) {
    game.signInAsGuest();
    // Shown without starting an operation, so there is no page behind the panel, only the notice.
    game.get<WebPanel>().show();
    game.frame();
    EXPECT_TRUE(game.get<WebPanel>().needsWallet.active());
    game.tap("WebPanel", "close");
    EXPECT_FALSE(panelShown());
}

} // namespace
} // namespace orvanta
