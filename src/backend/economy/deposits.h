#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// Turns a transaction's tokens into gold, one for one, if it is the caller's deposit and was not credited
/// before. Returns a `DepositCode`.
int creditDeposit(Call& call, const std::string& transactionId);

void addDeposits(Rulebook& rulebook);

} // namespace orvanta
