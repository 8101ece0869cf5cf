/*
 * Opens a wallet page in a web view, drives a sign-in, deposit or blend on it by script, and polls
 * it for the result. Opening goes through createView, which first closes the page before it, so
 * one view exists at a time. A poll flag tells update() what to ask for; for a transaction it goes
 * up only once the page's scripts have answered. The matching take method stores the answer,
 * passes it on and closes the page.
 */
#include "session/controller.h"

#include "collection/blend.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "engine/text.h"
#include "services/settings.h"
#include "session/login_management.h"
#include "session/screens/error_menu.h"

#include <fmt/format.h>

#include <cmath>

namespace orvanta {
namespace {

constexpr std::string_view cloudCookiePath = "/Login";
constexpr const char* cloudUserAgent =
    "Mozilla/5.0 (Linux; Android 10) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Version/4.0 Chrome/130.0.6723.106 Mobile Safari/537.36";
// Only loginWax adds this script. While the element is empty, isBlank takes the result as no
// answer yet and the polling goes on.
constexpr const char* getNameDefinition = "function getName(){\r\n"
                                          "return document.getElementById(\"updater\").value;\r\n"
                                          "  }";

bool isBlank(const WebView::Answer& answer) {
    return !answer || answer->empty();
}

} // namespace

Controller::Controller(Node& parent) : Component(parent, "Controller") {}

void Controller::loginWax() {
    get<WebViews>().removeCookies(addressOf(cloudCookiePath));
    createView();
    webView->cleanCache();
    webView->setUserAgent(cloudUserAgent);
    webView->addScript(getNameDefinition);
    webView->load(addressOf(WalletPage::cloudLogin));
    webView->show();
    log().info("Step 1.0");
    isLogin = true;
    // The trailing 0 makes the script's result a plain number instead of the object that click()
    // returns.
    runScript("$(\"#login\").click();0", [this](const auto&) { log().info("Step 1.1"); });
}

void Controller::loginAnchor() {
    openPage(WalletPage::anchor, [this] { runScript("Alogin();", [](const auto&) {}); });
    // Raised after openPage, which goes through closePage and lowers the poll flags. Raised
    // earlier it would be lost, and update() would not ask for the account.
    isLogin = true;
}

void Controller::depositWax() {
    // Raised before the page opens, because createView already places the view and
    // referenceRectangle picks the area by this flag.
    isDeposit = true;
    openPage(WalletPage::cloudTransact, [this] { sendDeposit(true); });
    log().info("Step 1");
}

void Controller::depositAnchor() {
    isDeposit = true;
    openPage(WalletPage::anchor, [this] { sendDeposit(false); });
}

void Controller::blendWax() {
    isBlend = true;
    openPage(WalletPage::cloudTransact, [this] { sendBlend(); });
}

void Controller::blendAnchor() {
    isBlend = true;
    openPage(WalletPage::anchor, [this] { sendBlend(); });
}

void Controller::closeWeb() {
    flagCloseWeb = true;
    closePage();
}

void Controller::closeBlendWeb() {
    flagCloseWebBlend = true;
    closePage();
}

Rectangle Controller::referenceRectangle() const {
    // Checked first, so once both a blend and a deposit page have been opened the blend's area is
    // used.
    if (isBlend) return referenceRectTransformBlend;
    return isDeposit ? referenceRectTransformDeposit : referenceRectTransformLogin;
}

void Controller::UpdateFrame() {
    if (!webView) return;
    const float scale = get<WebViews>().pixelsPerUnit();
    const Rectangle area = referenceRectangle();
    // The area is in the interface's units and the frame in pixels. The frame keeps its fractions
    // while the view gets whole pixels: 640 by 540 at a scale of 1.33 is about 851.2 by 718.2, and
    // the view becomes 851 by 718.
    frame = {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
    webView->setFrame(
        {std::trunc(frame.x), std::trunc(frame.y), std::trunc(frame.width), std::trunc(frame.height)});
}

void Controller::update() {
    if (!webView) return;
    // The window may have been resized.
    UpdateFrame();
    if (isLogin) return runScript("getName();", std::bind_front(&Controller::takeAccount, this));
    if (transactionFinished) runScript("getTransact();", std::bind_front(&Controller::takeDeposit, this));
    if (blendingFinished) runScript("getTransact();", std::bind_front(&Controller::takeBlend, this));
}

void Controller::place(Rectangle& rectangle, Rectangle value) {
    rectangle = value;
    UpdateFrame();
}

std::string Controller::addressOf(std::string_view path) const {
    return get<Settings>().webSiteAddress + std::string(path);
}

void Controller::createView() {
    closePage();
    get<WebViews>().allowWindowsFromScripts();
    webView = get<WebViews>().create();
    webView->allowMultipleWindows();
    webView->openLinksExternally();
    UpdateFrame();
}

void Controller::openPage(std::string_view path, std::function<void()> onPageFinished) {
    createView();
    // Set before load, so that the page cannot finish before its handler is in place.
    webView->onPageFinished = [this, action = std::move(onPageFinished)] { scene().guard(name(), action); };
    webView->load(addressOf(path));
    webView->show();
}

// A poll flag that outlived its page would hand the next page's answer to the wrong handler.
void Controller::closePage() {
    isLogin = transactionFinished = blendingFinished = false;
    // Lets the first answer of the next page count as new even if it equals the last one here.
    lastAnswer_.reset();
    webView.reset();
}

void Controller::runScript(const std::string& script, WebView::AnswerHandler onAnswer) {
    webView->evaluate(script, [this, onAnswer = std::move(onAnswer)](const WebView::Answer& answer) {
        scene().guard(name(), [&] { onAnswer(answer); });
    });
}

void Controller::sendDeposit(bool traced) {
    const auto trace = [this, traced](int step) {
        if (traced) log().info("{}", step);
    };
    const std::string quantity = depositQuantity(get<DepositWithdrawMenu>().currentDepositQuanity);
    trace(4);
    // Each script runs from the answer to the one before, so the quantity is in the page before
    // transact() starts, and getTransact() is not polled until transact() has answered.
    runScript(fmt::format("updateQuantity({});", scriptLiteral(quantity)), [this, trace](const auto&) {
        trace(5);
        runScript("transact();", [this, trace](const auto&) {
            trace(6);
            transactionFinished = true;
        });
    });
}

void Controller::sendBlend() {
    // Ids 12 and 34 go to the page as "12;34".
    const std::string ids = fmt::format("{}", fmt::join(get<Blend>().blendIDSelected, ";"));
    runScript(fmt::format("updateAssetId({});", scriptLiteral(ids)), [this](const auto&) {
        runScript("blend();", [this](const auto&) {
            blendingFinished = true;
            get<Blend>().startedBurningAction = true;
        });
    });
}

bool Controller::isNewAnswer(const WebView::Answer& answer) {
    // An empty lastAnswer_ means not polled yet, which differs from a poll that brought no answer,
    // so the first poll is new even when the page has nothing to say.
    if (lastAnswer_ && *lastAnswer_ == answer) return false;
    lastAnswer_ = answer;
    return true;
}

void Controller::takeAccount(const WebView::Answer& answer) {
    if (isNewAnswer(answer)) log().info("Step 1.2");
    if (isBlank(answer)) return;
    log().info("Step 1.3");
    loggedIn = true;
    loggedUser = *answer;
    // Closed before loginController runs, so isLogin is already down and update() asks for no
    // second account.
    closePage();
    get<LoginManagement>().loginController();
    log().info("Step 1.4");
}

void Controller::takeDeposit(const WebView::Answer& answer) {
    if (isNewAnswer(answer)) log().info("Step 5");
    if (isBlank(answer)) return;
    log().info("Step 6");
    if (answer == failedTransaction) {
        log().info("Step 7");
        reportFailedTransaction();
    } else {
        log().info("Step 8");
        transactionID = *answer;
        transactDone = true;
    }
    log().info("Step 9");
    // Success and failure both end the page, but only success leaves an id and raises
    // transactDone.
    closeWeb();
}

void Controller::takeBlend(const WebView::Answer& answer) {
    Blend& blend = get<Blend>();
    // A blank answer, or one that comes while startedBurningAction is down, changes nothing: the
    // page stays open and is asked again.
    if (isBlank(answer) || !blend.startedBurningAction) return;
    if (answer == failedTransaction) {
        reportFailedTransaction();
    } else {
        isWebPanel = true;
        blend.transactionID = *answer;
        blend.finishedBurningAction = true;
    }
    closeBlendWeb();
}

void Controller::reportFailedTransaction() {
    get<ErrorMenu>().open("Transaction", "Failed to complete the transaction");
}

} // namespace orvanta
