#include "backend/economy/withdrawals.h"

#include "backend/balance.h"
#include "backend/chain.h"
#include "economy/economy_functions.h"
#include "economy/rules.h"

namespace orvanta {
namespace {

/// Rounds up, so that the game never offers a withdrawal that would still be refused.
std::int64_t checkTimeWithdraw(Call& call) {
    const Duration left = std::max(call.own<WithdrawalBook>().nextAllowed - call.now(), Duration::zero());
    return std::chrono::ceil<std::chrono::seconds>(left).count();
}

/// Answers with the id of the transaction that pays the wallet.
std::string withdraw(Call& call) {
    require(call.rulebook().switches.enableWithdraw, "Withdrawals are disabled.", Refusal::Forbidden);
    // Nobody can sign for a guest's account, so the tokens would be lost.
    require(hasWallet(call), "A withdrawal needs a wallet.", Refusal::Forbidden);
    const int tokens = call.intArgument(remote::VerifyWithdraw::argument.name, 1, WithdrawalRules::maxTokens);

    Instant& nextAllowed = call.own<WithdrawalBook>().nextAllowed;
    require(call.now() >= nextAllowed, "The next withdrawal is possible in " +
                                           convertToHHMMSS(secondsBetween(call.now(), nextAllowed)) + ".");
    nextAllowed = call.now() + balance::economy::withdrawalCoolDown;

    call.charge(hundredths(tokens), withdrawalReason);
    const std::int64_t units = tokens * unitsPerToken * (100 - WithdrawalRules::feePercent) / 100;
    return transferTokens(call, std::string(gameAccount), {accountOf(call), units, "Withdrawal"});
}

} // namespace

void addWithdrawals(Rulebook& rulebook) {
    rulebook.add<remote::CheckTimeWithdraw>(checkTimeWithdraw);
    rulebook.add<remote::VerifyWithdraw>(withdraw);
}

} // namespace orvanta
