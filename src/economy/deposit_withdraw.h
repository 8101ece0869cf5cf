#pragma once

#include "economy/records.h"
#include "engine/component.h"

namespace orvanta {

/// Moves OZMAR tokens between the player's wallet and their gold.
class DepositWithdraw : public Component, public DepositCode {
public:
    explicit DepositWithdraw(Node& parent) : Component(parent, "DepositWithdraw") {}

    Task<> CheckTimeWithdraw();
    /// Has the back end credit the deposits that an earlier run did not see through.
    Task<> VerifyPendingDeposits();

    /// A deposit has been credited.
    bool transactionFinished = false;
    std::string playerBalanceOZMAR = "0.000000 OZMAR";
};

} // namespace orvanta
