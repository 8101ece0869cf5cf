#pragma once

#include "backend/rulebook.h"

namespace orvanta {

struct WithdrawalBook {
    static constexpr std::string_view documentName = "withdrawals";

    Instant nextAllowed;
};
ORVANTA_RECORD(WithdrawalBook, nextAllowed)

void addWithdrawals(Rulebook& rulebook);

} // namespace orvanta
