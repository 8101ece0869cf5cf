/*
 * Takes an amount from one input field and turns it into a deposit or a withdrawal, each behind a
 * confirmation. The start methods check the amount and store it, and the confirming methods act on
 * what was stored. A deposit only raises a flag on the Controller, while a withdrawal is awaited
 * here and then refreshes both balances. The update method shows the balances and the cool-down,
 * and reads the wallet again when loadGUI is raised.
 */
#include "economy/screens/deposit_withdraw_menu.h"

#include "economy/deposit_withdraw.h"
#include "economy/rules.h"
#include "session/controller.h"
#include "session/login_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {
namespace {

constexpr std::string_view incorrectAmount = "Incorrect Amount";
constexpr std::string_view putACorrectAmount = "Put a correct amount";
constexpr int tokenDecimals = 6;

/// 0 for a text that is no amount which could be sent.
float tokensIn(std::string_view text) {
    // Rounding comes before the test, so 0.0000004 becomes 0 and is refused. The upper bound is
    // tested while the value is still a double, because casting one beyond float's range is
    // undefined.
    const double tokens = roundHalfEven(parseDouble(text).value_or(0), tokenDecimals);
    return tokens > 0 && tokens <= std::numeric_limits<float>::max() ? static_cast<float>(tokens) : 0;
}

// Expects a decimal point in the text: "12.500000" gives "12.5" and "12.000000" gives "12", but
// "100" would shrink to "1".
std::string withoutTrailingZeros(std::string decimal) {
    decimal.erase(decimal.find_last_not_of('0') + 1);
    if (decimal.ends_with('.')) decimal.pop_back();
    return decimal;
}

} // namespace

DepositWithdrawMenu::DepositWithdrawMenu(Node& parent) : Component(parent, "DepositWithdrawMenu") {
    expose("startDeposit", &DepositWithdrawMenu::startDeposit);
    expose("depositTokens", &DepositWithdrawMenu::depositTokens);
    expose("closeDeposit", &DepositWithdrawMenu::closeDeposit);
    expose("startWithdraw", &DepositWithdrawMenu::startWithdraw);
    expose("withdrawTokens", &DepositWithdrawMenu::withdrawLaunch);
    expose("closeWithdraw", &DepositWithdrawMenu::closeWithdraw);
    expose("closeAll", &DepositWithdrawMenu::closeAll);
    // Each handler keeps its own copy of the step, since the loop variable does not outlive the
    // constructor.
    for (const auto step : AmountInput::steps) expose(step.handler, [=, this] { input.step(step.change); });
    withdrawalTerms.setText(fmt::format("Withdraw up to {} gold at a time, for a fee of {}%.",
                                        WithdrawalRules::maxTokens, WithdrawalRules::feePercent));
}

void DepositWithdrawMenu::update() {
    auto& wallet = get<DepositWithdraw>();
    GameBalance.setText(get<Resources>().goldText());
    WalletBalance.setText(wallet.playerBalanceOZMAR);

    // Positive while the wait lasts. The button and the timer swap places on it: at 30 the timer
    // shows, at 0 or below the button does.
    const int coolDown = secondsBetween(now(), nextTimeWithdraw);
    withdrawButton.setActive(coolDown <= 0);
    withdrawButton.setRefusal(withdrawalRefusal());
    timeButton.setActive(coolDown > 0);
    if (coolDown > 0) timeText.setText(convertToHHMMSS(coolDown));

    // Lowering the flag in the same step as reading it gives one request per raise, not one per
    // update.
    if (std::exchange(loadGUI, false)) drop(wallet.GetPlayerBalanceOZMAR());
}

// The first reason that applies wins, and an empty text means no refusal. The returned views point
// to literals, so they stay valid after the call.
std::string_view DepositWithdrawMenu::withdrawalRefusal() const {
    const auto& login = get<LoginManagement>();
    // A tap then brings up the message that says so.
    if (!login.enableWithdraw) return "";
    if (login.logginType == LoginType::device) return "Needs a wallet";
    return parseInt(input.text()) ? "" : "Enter a whole amount";
}

void DepositWithdrawMenu::startDeposit() {
    const float tokens = tokensIn(input.text());
    // An exact comparison works here because tokensIn returns a plain 0 for whatever it refuses.
    if (tokens == 0) return get<ErrorMenu>().open(incorrectAmount, putACorrectAmount);
    currentDepositQuanity = tokens;
    depositAmount.setText(fmt::format("Are you about to deposit {} OZMAR.Are you sure?",
                                      withoutTrailingZeros(depositQuantity(tokens))));
    confirmDeposit.show();
}

void DepositWithdrawMenu::depositTokens() {
    confirmDeposit.hide();
    // Nothing is sent from here; the amount waits in currentDepositQuanity.
    get<Controller>().flagOpenWeb = true;
}

void DepositWithdrawMenu::startWithdraw() {
    auto& error = get<ErrorMenu>();
    if (!get<LoginManagement>().enableWithdraw) {
        return error.open("Disabled Withdraw", "Withdrawals are disabled");
    }
    const std::optional<float> typed = parseFloat(input.text());
    // Judged by what remains after the fee, so an amount that the fee uses up is refused as well.
    if (typed && netWithdrawal(*typed) <= 0) return error.open(incorrectAmount, putACorrectAmount);

    const int tokens = input.wholeNumber();
    // The limit is tested before the balance, so an amount that breaks both brings up the message
    // about the limit.
    if (tokens > WithdrawalRules::maxTokens) {
        return error.open(incorrectAmount,
                          fmt::format("Maximum {} tokens to withdraw", WithdrawalRules::maxTokens));
    }
    if (!get<Resources>().canAfford(tokens))
        return error.open(incorrectAmount, "Amount above the game balance");

    tokensToWithdraw_ = input.text();
    // The question names the amount after the fee, while tokensToWithdraw_ keeps the amount as
    // typed.
    withdrawAmount.setText(
        fmt::format("There is a {}% withdraw fee. Are you about to withdraw {} OZMAR.Are you sure?",
                    WithdrawalRules::feePercent, formatNumber(netWithdrawal(static_cast<float>(tokens)))));
    confirmWithdraw.show();
}

Task<> DepositWithdrawMenu::withdrawLaunch() {
    // As with a deposit, a refusal takes the confirmation's place rather than hiding in front of it.
    confirmWithdraw.hide();
    co_await get<DepositWithdraw>().VerifyWithdraw(tokensToWithdraw_);
    // Makes the next update read the wallet's balance again; the game's balance is fetched right
    // after. Neither happens if the withdrawal throws.
    loadGUI = true;
    co_await get<Resources>().getPlayerBalance();
}

} // namespace orvanta
