/*
 * Follows a deposit from the wallet page to the credited balance. `update` polls the flags on
 * `Controller`: one opens the page, the other starts a coroutine that asks the back end until the
 * answer is final or the attempts run out. Withdrawals and the token balance are separate calls
 * that take no part in that loop.
 */
#include "economy/deposit_withdraw.h"

#include "economy/economy_functions.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "engine/text.h"
#include "session/controller.h"
#include "session/login_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/screens/web_panel.h"

namespace orvanta {
namespace {

/// The time that the chain gets before it is first asked.
constexpr Duration firstWait = 10s;
// With 20 attempts there are 19 of these waits, so after the first 10 s the loop gives up about
// 1150 s in, plus the time the calls take.
constexpr Duration waitBetweenAttempts = 60s;
constexpr int maxAttempts = 20;

} // namespace

DepositWithdraw::DepositWithdraw(Node& parent) : Component(parent, "DepositWithdraw") {
    expose("closeDone", [this] { depositDone.hide(); });
}

// The request to close the page is served by `LoginManagement`, since the two share one web panel.
void DepositWithdraw::update() {
    // `std::exchange` lowers each flag as it reads it, so one report starts one check rather than
    // a new one at every update.
    auto& bridge = get<Controller>();
    if (std::exchange(bridge.transactDone, false)) run(awaitDeposit(bridge.transactionID));
    if (std::exchange(bridge.flagOpenWeb, false)) openDepositPage();
    verifying.setActive(awaitingDeposit_);
}

void DepositWithdraw::openDepositPage() {
    const std::string& loginType = get<LoginManagement>().logginType;
    if (loginType == LoginType::cloudWallet) get<Controller>().depositWax();
    if (loginType == LoginType::anchorWallet) get<Controller>().depositAnchor();
    get<WebPanel>().show();
}

// Takes the id by value: the coroutine outlives the call, and `endDeposit` clears the controller's
// own string.
Task<> DepositWithdraw::awaitDeposit(std::string transactionId) {
    // Stays raised through the first wait and the whole loop, which is what keeps the `verifying`
    // panel up.
    const RaisedFlag waiting{awaitingDeposit_};
    log().info("[VERIFY DEPOSIT] Starting..");
    co_await delay(firstWait);
    co_await VerifyDepositLoop(std::move(transactionId));
}

Task<> DepositWithdraw::VerifyDepositLoop(std::string transactionId) {
    log().info("[VERIFY DEPOSIT] Start Loop");
    co_await delay({});
    log().info("[VERIFY DEPOSIT] After yield");

    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const int code = co_await verifyDeposit(transactionId);
        log().info("[VERIFY DEPOSIT] attempt {}/{} -> code {}", attempt, maxAttempts, code);
        // PROCESS_ERROR can mean that the chain does not show the deposit yet, so it alone is
        // worth another attempt. OK, DUPLICATE and FORCED_TRANS are final.
        if (code != PROCESS_ERROR) co_return endDeposit(code);
        // Skipped after the last attempt, so the error appears without another minute's wait.
        if (attempt < maxAttempts) co_await delay(waitBetweenAttempts);
    }
    get<ErrorMenu>().open(
        "Deposit Error",
        "The amount of OZMAR deposited wasnt added correctly. Please open a ticket in Discord.");
}

// Every final code clears the id, but OK alone closes the confirmation and shows `depositDone`.
void DepositWithdraw::endDeposit(int code) {
    get<Controller>().transactionID.clear();
    if (code != OK) return;
    get<DepositWithdrawMenu>().confirmDeposit.hide();
    transactionFinished = true;
    depositDone.showOnTop();
}

Task<int> DepositWithdraw::verifyDeposit(std::string transactionId) {
    using remote::VerifyDeposit;
    const std::string reply =
        co_await get<Functions>().call(std::string(VerifyDeposit::name),
                                       std::string(VerifyDeposit::argument.name), std::move(transactionId));
    log().info("[VERIFY DEPOSIT] {}", reply);
    // Read on every attempt and before the code is returned, so the new gold is there by the time
    // `depositDone` shows.
    co_await get<Resources>().getPlayerBalance();
    get<DepositWithdrawMenu>().loadGUI = true;
    co_return readReply<VerifyDeposit>(reply);
}

Task<> DepositWithdraw::VerifyPendingDeposits() {
    co_await get<Functions>().call<remote::VerifyPendingDeposits>();
    // The load has read the balance already, without whatever was credited just now.
    co_await get<Resources>().getPlayerBalance();
}

Task<> DepositWithdraw::VerifyWithdraw(std::string tokens) {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const std::string reply = co_await get<Functions>().call<remote::VerifyWithdraw>(tokens);
    log().debug("UPDATE VERIFY WITHDRAW: {}", reply);
}

Task<> DepositWithdraw::CheckTimeWithdraw() {
    // The reply is a number of seconds still to wait. Adding it to the local clock gives a fixed
    // moment: 90 becomes a minute and a half from now, 0 becomes now.
    const std::chrono::seconds wait{co_await get<Functions>().call<remote::CheckTimeWithdraw>()};
    get<DepositWithdrawMenu>().nextTimeWithdraw = now() + wait;
}

Task<> DepositWithdraw::GetPlayerBalanceOZMAR() {
    const std::string reply = co_await get<Functions>().call<remote::GetPlayerBalanceOZMAR>();
    // The reply is a JSON string with its quotation marks, so the amount is the piece after the
    // first mark. A reply without marks gives a single piece, and the balance shown before stays.
    const std::vector<std::string> pieces = split(reply, '"');
    if (pieces.size() > 1) playerBalanceOZMAR = pieces[1];
    log().debug("Balance OZMAR: {}", reply);
}

} // namespace orvanta
