#include "backend/economy/withdrawals.h"

namespace orvanta {
namespace {

/// Rounds up, so that the game never offers a withdrawal that would still be refused.
std::string checkTimeWithdraw(Call& call) {
    const Duration left = std::max(call.own<WithdrawalBook>().nextAllowed - call.now(), Duration::zero());
    return std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count());
}

} // namespace

void addWithdrawals(Rulebook& rulebook) {
    rulebook.endpoints["CheckTimeWithdraw"] = checkTimeWithdraw;
}

} // namespace orvanta
