#pragma once

// Actions on the chain, as wallets sign them.

#include "engine/json.h"

namespace orvanta {

inline constexpr std::string_view transferAction = "transfer";
inline constexpr std::string_view burnAction = "burnasset";
inline constexpr std::string_view assetContract = "atomicassets";
inline constexpr std::string_view coinContract = "eosio.token";

/// The game's own account. It receives deposits and issues the token, so it never runs out.
inline constexpr std::string_view gameAccount = "rididerare";
inline constexpr std::string_view depositMemo = "Deposit In-Game";

struct PermissionLevel {
    std::string actor;
    std::string permission;
};
ORVANTA_RECORD(PermissionLevel, actor, permission)

struct ChainAction {
    /// The contract.
    std::string account;
    std::string name;
    /// Empty leaves it to the wallet.
    std::vector<PermissionLevel> authorization;
    std::map<std::string, std::string> data;
};
ORVANTA_RECORD(ChainAction, account, name, authorization, data)

/// The data of a transfer.
struct ActionData {
    std::string from;
    std::string to;
    /// Such as "2.500000 OZMAR".
    std::string quantity;
    std::string memo;
};
ORVANTA_RECORD(ActionData, from, to, quantity, memo)

inline ChainAction transferOf(std::string_view contract, const ActionData& data,
                              std::vector<PermissionLevel> authorization = {}) {
    return {std::string(contract),
            std::string(transferAction),
            std::move(authorization),
            {{"from", data.from}, {"to", data.to}, {"quantity", data.quantity}, {"memo", data.memo}}};
}

struct SignOptions {
    bool broadcast = true;
    int blocksBehind = 0;
    int expireSeconds = 0;
};
ORVANTA_RECORD(SignOptions, broadcast, blocksBehind, expireSeconds)

struct ProcessedTransaction {
    /// The actions as they were carried out, in order.
    std::vector<ChainAction> action_traces;
};
ORVANTA_RECORD(ProcessedTransaction, action_traces)

struct SignedTransaction {
    std::string transaction_id;
    ProcessedTransaction processed;
};
ORVANTA_RECORD(SignedTransaction, transaction_id, processed)

} // namespace orvanta
