#include "economy/deposit_withdraw.h"

#include "economy/screens/deposit_withdraw_menu.h"
#include "services/functions.h"

namespace orvanta {

Task<> DepositWithdraw::CheckTimeWithdraw() {
    const std::string reply = co_await get<Functions>().call("CheckTimeWithdraw");
    const std::chrono::seconds wait{required(parseInt(reply), "a number of seconds")};
    get<DepositWithdrawMenu>().nextTimeWithdraw = now() + wait;
}

Task<> DepositWithdraw::VerifyPendingDeposits() {
    co_await get<Functions>().call("VerifyPendingDeposits");
}

} // namespace orvanta
