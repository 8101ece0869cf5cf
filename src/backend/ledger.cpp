/*
 * Keeps gold as signed entries in the ledger table, where a balance is the sum of a player's rows.
 * Credits and charges compare the amount with that sum before they insert a row through one shared
 * helper, so the balance stays from 0 up to what an int can hold. A reward that is paid once
 * leaves its id in its row, and later calls look for that id.
 */
#include "backend/ledger.h"

#include "backend/transaction.h"
#include "session/rules.h"

#include <limits>

namespace orvanta {
namespace {

// In hundredths, so 2147483647 stands for 21474836.47 gold. balanceRecord narrows the sum to an
// int and relies on this limit.
constexpr std::int64_t highestBalance = std::numeric_limits<int>::max();

void checkAmount(std::int64_t amount) {
    require(amount >= 0, "An amount of gold cannot be negative.", Refusal::BadRequest);
}

// An amount of 0 leaves a row only if it has a reward id, as that row is what marks the reward as
// given.
void enter(Call& call, std::int64_t amount, std::string_view reason, std::string_view rewardId = {}) {
    if (amount == 0 && rewardId.empty()) return;
    call.transaction().store.run(
        "INSERT INTO ledger (player, amount, reason, reward, at) VALUES (?, ?, ?, nullif(?, ''), ?)",
        {call.player(), amount, std::string(reason), std::string(rewardId), storedTime(call.now())});
}

void credit(Call& call, std::int64_t amount, std::string_view reason, std::string_view rewardId = {}) {
    checkAmount(amount);
    require(amount <= highestBalance - call.gold(), "The treasury is full. Spend some gold first.");
    enter(call, amount, reason, rewardId);
}

} // namespace

std::int64_t Call::gold() {
    return transaction_.store.number("SELECT coalesce(sum(amount), 0) FROM ledger WHERE player = ?",
                                     {player_});
}

void Call::charge(std::int64_t hundredths, std::string_view reason) {
    checkAmount(hundredths);
    require(gold() >= hundredths, "Not enough gold.", Refusal::NotEnoughGold);
    // Stored as a negative: after entries of 500 and -120, gold() gives 380.
    enter(*this, -hundredths, reason);
}

void Call::pay(std::int64_t hundredths, std::string_view reason) {
    credit(*this, hundredths, reason);
}

bool Call::payOnce(std::int64_t hundredths, std::string_view reason, std::string_view rewardId) {
    require(!rewardId.empty(), "A reward needs an id.", Refusal::BadRequest);
    if (transaction_.store.first("SELECT 1 FROM ledger WHERE player = ? AND reward = ?",
                                 {player_, std::string(rewardId)})) {
        return false;
    }
    credit(*this, hundredths, reason, rewardId);
    return true;
}

std::map<std::string, std::int64_t> chargesOf(Call& call, const PlayerId& player, Instant from,
                                              Instant until) {
    std::map<std::string, std::int64_t> charges;
    // Only charges count, turned positive. The end is exclusive, so adjoining periods do not count
    // an entry twice.
    for (const Store::Row& row : call.transaction().store.run(
             "SELECT reason, -sum(amount) FROM ledger WHERE player = ? AND amount < 0 AND at >= ? AND at < ? "
             "GROUP BY reason",
             {player, storedTime(from), storedTime(until)})) {
        charges[row.text(0)] = row.number(1);
    }
    return charges;
}

PlayerBalance balanceRecord(Call& call) {
    const Store::Row entries = required(call.transaction().store.first(
        "SELECT count(*), coalesce(min(at), 0), coalesce(max(at), 0) FROM ledger WHERE player = ?",
        {call.player()}));
    return {.CurrencyId = std::string(goldCurrencyId),
            .Balance = static_cast<int>(call.gold()),
            .WriteLock = std::to_string(entries.number(0)),
            .Created = {fromStoredTime(entries.number(1))},
            .Modified = {fromStoredTime(entries.number(2))}};
}

} // namespace orvanta
