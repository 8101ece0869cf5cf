#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// What the ledger calls the gold that leaves for a wallet.
inline constexpr std::string_view withdrawalReason = "withdrawal";

struct WithdrawalBook {
    static constexpr std::string_view documentName = "withdrawals";

    Instant nextAllowed;
};
ORVANTA_RECORD(WithdrawalBook, nextAllowed)

void addWithdrawals(Rulebook& rulebook);

} // namespace orvanta
