// Reads the chain actions that a wallet inside the game signs, and has the ledger carry them out.

#include "backend/balance.h"
#include "backend/chain.h"
#include "backend/wallet/wallet.h"
#include "engine/text.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr std::size_t coinDecimals = 8;
// Ten to the power of `coinDecimals`; the two must change together.
constexpr std::int64_t unitsPerCoin = 100'000'000;

/// One for each account: its WAX, the chain's own coin. The game has no use for it but to send it.
struct CoinBook {
    static constexpr std::string_view documentName = "wallet-coins";
    // A new book starts with these coins, so no separate step has to open a WAX balance.
    std::int64_t units = balance::wallet::startingCoins * unitsPerCoin;
};
ORVANTA_RECORD(CoinBook, units)

void moveCoins(Call& call, const ActionData& transfer, std::int64_t units) {
    require(!transfer.to.empty() && transfer.to != transfer.from, "Coins must go to another account.",
            Refusal::BadRequest);
    std::int64_t& held = call.shared<CoinBook>(transfer.from).units;
    // Checked before either side changes, so the balance cannot fall below zero. The amount is
    // already known to be above zero, from `addTransfer`.
    require(held >= units, "This account does not hold that much WAX.");
    held -= units;
    call.shared<CoinBook>(transfer.to).units += units;
}

void requireSigner(const std::string& account, const std::string& signer) {
    require(account == signer, "This wallet cannot sign for that account.", Refusal::Forbidden);
}

void addTransfer(Call& call, const std::string& signer, const ChainAction& action, ChainActions& actions) {
    // The trip through JSON turns the action's loose data into a typed record.
    const auto transfer = fromJson<ActionData>(toJson(action.data));
    requireSigner(transfer.from, signer);
    const std::vector<std::string> words = split(transfer.quantity, ' ');
    const bool coins = words.back() == "WAX";
    const bool tokens = words.back() == "OZMAR" && action.account == gameAccount;
    const auto units = coins ? parseAmount(words.front(), coinDecimals) : parseTokens(words.front());
    // An amount that could not be parsed is an empty optional, which compares as less than 0, so
    // this one check refuses it along with zero. For example, "1.5 WAX" gives 150000000 units.
    require(words.size() == 2 && (coins || tokens) && units > 0, "That is not an amount of OZMAR or WAX.",
            Refusal::BadRequest);

    // Tokens are only noted here and move in `transact`, whereas coins move at once. A refusal
    // further on therefore relies on the whole call being undone.
    if (tokens) return actions.transfers.push_back({transfer.to, *units, transfer.memo});
    moveCoins(call, transfer, *units);
    // Coins leave no entry in the lists, so this flag tells `transact` that there was something to
    // sign.
    actions.movesCoins = true;
}

} // namespace

std::string carryOut(Call& call, const std::string& signer, std::vector<ChainAction> signedActions) {
    ChainActions actions;
    for (ChainAction& action : signedActions) {
        // An action may list no authorization and pass this loop, so the account named in its data
        // is checked against the signer as well.
        for (const PermissionLevel& level : action.authorization) requireSigner(level.actor, signer);
        if (action.name == burnAction && action.account == assetContract) {
            requireSigner(action.data["asset_owner"], signer);
            actions.burns.push_back(action.data["asset_id"]);
        } else {
            const bool holdsTokens = action.account == gameAccount || action.account == coinContract;
            require(action.name == transferAction && holdsTokens, "The ledger knows no such action.",
                    Refusal::BadRequest);
            addTransfer(call, signer, action, actions);
        }
    }
    // The signed actions go to the ledger together, so they share one transaction id and their
    // transfers are checked against one running balance.
    return transact(call, signer, actions);
}

} // namespace orvanta
