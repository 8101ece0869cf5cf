#pragma once

#include "backend/rulebook.h"

namespace orvanta {

struct DepositBook {
    static constexpr std::string_view documentName = "deposits";

    /// Tokens divide more finely than gold. What was too little for a hundredth joins the next deposit.
    std::int64_t leftoverUnits = 0;
};
ORVANTA_RECORD(DepositBook, leftoverUnits)

/// Turns a transaction's tokens into gold, one for one, if it is the caller's deposit and was not credited
/// before. Returns a `DepositCode`.
int creditDeposit(Call& call, const std::string& transactionId);

void addDeposits(Rulebook& rulebook);

} // namespace orvanta
