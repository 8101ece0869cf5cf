/*
 * Turns the game tokens that a player has sent on the chain into gold, at most once per
 * transaction. A single reported transaction and the sweep over all of the caller's transactions
 * both go through `credit`, so the two may meet the same deposit in either order. The
 * transaction's id keys the payment, and the caller's `DepositBook` carries the units too few for
 * a hundredth from one deposit to the next.
 */
#include "backend/economy/deposits.h"

#include "backend/chain.h"
#include "economy/economy_functions.h"
#include "economy/records.h"

#include <limits>

namespace orvanta {
namespace {

constexpr std::int64_t unitsPerHundredth = unitsPerToken / hundredths(1);

std::int64_t depositedUnits(const ChainTransaction& transaction) {
    std::int64_t units = 0;
    for (const TokenTransfer& transfer : transaction.transfers) {
        // One transaction may hold several transfers. Those that match both the account and the
        // memo are added up.
        if (transfer.to == gameAccount && transfer.memo == depositMemo) units += transfer.units;
    }
    return units;
}

int credit(Call& call, const ChainTransaction& transaction) {
    const std::int64_t units = depositedUnits(transaction);
    if (transaction.signer != accountOf(call) || units <= 0) return DepositCode::FORCED_TRANS;

    std::int64_t& leftover = call.own<DepositBook>().leftoverUnits;
    // If a hundredth were 10 units, a leftover of 7 and a deposit of 25 would make 32: 3
    // hundredths are paid and 2 units stay.
    const std::int64_t gold = (leftover + units) / unitsPerHundredth;
    // A deposit that the balance cannot hold stays pending; a refusal would stop every later start-up.
    if (gold > std::numeric_limits<int>::max() - call.gold()) return DepositCode::PROCESS_ERROR;
    if (!call.payOnce(gold, "deposit", "deposit:" + transaction.id)) return DepositCode::DUPLICATE;
    // Changed only once the payment has gone through, so a duplicate cannot add its units to the
    // leftover again.
    leftover = (leftover + units) % unitsPerHundredth;
    return DepositCode::OK;
}

/// Finds the deposits whose game was closed before it could report them. Answers with their number.
int verifyPendingDeposits(Call& call) {
    int credited = 0;
    for (const ChainTransaction& transaction : transactionsOf(call, accountOf(call))) {
        // Deposits credited earlier come back as duplicates and are not counted, so the sweep can
        // be repeated.
        if (credit(call, transaction) == DepositCode::OK) ++credited;
    }
    return credited;
}

} // namespace

int creditDeposit(Call& call, const std::string& transactionId) {
    const std::optional<ChainTransaction> transaction = findTransaction(call, transactionId);
    return transaction ? credit(call, *transaction) : DepositCode::PROCESS_ERROR;
}

void addDeposits(Rulebook& rulebook) {
    rulebook.add<remote::VerifyDeposit>(
        [](Call& call) { return creditDeposit(call, call.argument(remote::VerifyDeposit::argument)); });
    rulebook.add<remote::VerifyPendingDeposits>(verifyPendingDeposits);
    rulebook.add<remote::GetPlayerBalanceOZMAR>(
        [](Call& call) { return toJson(formatTokens(tokenBalance(call, accountOf(call)))); });
}

} // namespace orvanta
