#pragma once

#include "economy/records.h"
#include "engine/component.h"

namespace orvanta {

/// Moves OZMAR tokens between the player's wallet and their gold. It opens the deposit page on request,
/// and follows each transaction until the back end has credited it, whatever screen is open by then.
class DepositWithdraw : public Component, public DepositCode {
public:
    explicit DepositWithdraw(Node& parent);

    /// Gives a `DepositCode`.
    Task<int> verifyDeposit(std::string transactionId);
    Task<> VerifyDepositLoop(std::string transactionId);
    /// Has the back end credit the deposits that an earlier run did not see through.
    Task<> VerifyPendingDeposits();
    void testDeposit(std::string transactionId) { run(awaitDeposit(std::move(transactionId))); }
    void deposit(const std::string& /*transactionId*/) {}

    Task<> VerifyWithdraw(std::string tokens);
    Task<> CheckTimeWithdraw();
    Task<> GetPlayerBalanceOZMAR();

    /// A deposit has been credited.
    bool transactionFinished = false;
    std::string playerBalanceOZMAR = "0.000000 OZMAR";

    Panel verifying{this, "verifying", hidden};
    Panel depositDone{this, "depositDone", hidden};

private:
    void update() override;
    void openDepositPage();
    Task<> awaitDeposit(std::string transactionId);
    void endDeposit(int code);

    bool awaitingDeposit_ = false;
};

} // namespace orvanta
