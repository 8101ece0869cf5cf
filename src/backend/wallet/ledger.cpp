/*
 * Keeps the game's ledger of tokens and collectibles in shared documents: holdings for each
 * account, a record for each transaction, and a list of the ids that each account has signed.
 * Transfers and burns go through `transact`, which makes its checks before it changes a balance or
 * an asset, and then files the record. Minting and the opening gift change holdings directly and
 * leave no transaction. Amounts are whole units with six decimals to a token, so sums are exact.
 */
#include "backend/balance.h"
#include "backend/chain.h"
#include "engine/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>

namespace orvanta {
namespace {

constexpr std::size_t tokenDecimals = 6;
constexpr std::int64_t firstAssetId = 1'000'001;

// Both counters only go up. Ids are derived from them, so setting one back would hand out the same
// ids again.
struct ChainBook {
    static constexpr std::string_view documentName = "chain";
    std::int64_t assetsMinted = 0;
    std::int64_t transactionsMade = 0;
};
ORVANTA_RECORD(ChainBook, assetsMinted, transactionsMade)

/// One for each account, under its name.
struct HoldingsBook {
    static constexpr std::string_view documentName = "chain-account";
    // Kept apart from the amounts, because an account can receive tokens or assets before it is
    // opened.
    bool opened = false;
    std::int64_t units = 0;
    std::vector<Asset> assets;
};
ORVANTA_RECORD(HoldingsBook, opened, units, assets)

/// One for each account. Kept apart from the holdings, which almost every call reads.
struct SignedBook {
    static constexpr std::string_view documentName = "chain-signed";
    std::vector<std::string> transactionIds;
};
ORVANTA_RECORD(SignedBook, transactionIds)

/// One for each transaction, under its id.
struct TransactionBook {
    static constexpr std::string_view documentName = "chain-transaction";
    std::optional<ChainTransaction> transaction;
};
ORVANTA_RECORD(TransactionBook, transaction)

/// The generator's first output differs for every seed, so no id comes twice.
std::string nextTransactionId(Call& call) {
    // The counter is raised first, so the seeds start at 1. The id depends on nothing but this
    // number and draws nothing from the call's own generator.
    Random digits(++call.shared<ChainBook>().transactionsMade);
    std::string id;
    // Four words of 16 hexadecimal digits, padded with zeros, give an id of 64 characters.
    for (int word = 0; word < 4; ++word) id += fmt::format("{:016x}", digits.next());
    return id;
}

Asset mint(Call& call, Asset asset) {
    // The count is raised after use: the first asset gets 1000001 and the second 1000002. An id
    // that the caller has set is overwritten.
    asset.id = std::to_string(firstAssetId + call.shared<ChainBook>().assetsMinted++);
    call.shared<HoldingsBook>(asset.owner).assets.push_back(asset);
    return asset;
}

void mintStarterCollection(Call& call, const std::string& account) {
    using namespace balance::wallet;
    const auto give = [&](int kind, const StarterAsset& gift) {
        for (int copy = 0; copy < gift.count; ++copy) {
            // Uses `mint` because `mintAsset` would replace the date, which is set back here by
            // the age of the starter collection.
            mint(call, {.kind = kind,
                        .name = std::string(gift.name),
                        .rarity = std::string(gift.rarity),
                        .owner = account,
                        .received = call.now() - starterCollectionAge});
        }
    };
    for (const StarterAsset& gift : starterOzmars) give(AssetKind::Ozmar, gift);
    for (const StarterAsset& gift : starterHeroes) give(AssetKind::Hero, gift);
    for (const StarterAsset& gift : starterTroops) give(AssetKind::Troop, gift);
    // The fields left out, the count among them, take the defaults of `StarterAsset`.
    give(AssetKind::Sticker, {starterSticker});
    give(AssetKind::Trophy, {starterTrophy});
}

/// The balances of the accounts that the transfers touch, as they would be afterwards.
std::map<std::string, std::int64_t> balancesAfter(Call& call, const std::string& signer,
                                                  const std::vector<TokenTransfer>& transfers) {
    std::map<std::string, std::int64_t> balances;
    const auto balance = [&](const std::string& account) -> std::int64_t& {
        // The stored balance is only the starting value: once an account has an entry,
        // `try_emplace` leaves it alone, so later transfers see the running balance. An account
        // with 5 units that sends 3 and then 3 again has 2 left at the second, and is refused.
        return balances.try_emplace(account, tokenBalance(call, account)).first->second;
    };
    for (const TokenTransfer& transfer : transfers) {
        require(transfer.units > 0, "The amount must be above zero.", Refusal::BadRequest);
        require(!transfer.to.empty() && transfer.to != signer, "Tokens must go to another account.",
                Refusal::BadRequest);
        // No balance is kept for the game's own account. It can send without holding anything, and
        // what is sent to it leaves the balances altogether.
        if (signer != gameAccount) {
            require(balance(signer) >= transfer.units, "This account does not hold that much OZMAR.");
            balance(signer) -= transfer.units;
        }
        if (transfer.to != gameAccount) {
            // Written as a subtraction because the sum itself could overflow. The amount is above
            // zero, so the subtraction cannot.
            require(balance(transfer.to) <= std::numeric_limits<std::int64_t>::max() - transfer.units,
                    "The receiving account cannot hold that much OZMAR.");
            balance(transfer.to) += transfer.units;
        }
    }
    return balances;
}

std::vector<Asset> assetsToBurn(const std::vector<Asset>& owned, const std::vector<std::string>& ids) {
    // A repeated id would be found twice here, but `transact` could erase it only once, and its
    // second search would end past the last asset.
    require(std::set(ids.begin(), ids.end()).size() == ids.size(), "A collectible can be burnt only once.",
            Refusal::BadRequest);
    std::vector<Asset> burnt;
    for (const std::string& id : ids) {
        const auto asset = std::ranges::find(owned, id, &Asset::id);
        require(asset != owned.end(), "This account does not own all of these collectibles.");
        // Copied, because the transaction's record still needs the asset after it has left the
        // account.
        burnt.push_back(*asset);
    }
    return burnt;
}

} // namespace

std::string formatTokens(std::int64_t units) {
    // The amount must not be negative, as the remainder would then carry a sign of its own. The
    // fraction is padded on the left, so 5 units past the point read as 000005.
    return fmt::format("{}.{:06} OZMAR", units / unitsPerToken, units % unitsPerToken);
}

std::optional<std::int64_t> parseTokens(std::string_view amount) {
    return parseAmount(amount, tokenDecimals);
}

// Turns a decimal text into whole units without floating point, and gives nothing for a text that
// does not fit.
std::optional<std::int64_t> parseAmount(std::string_view amount, std::size_t mostDecimals) {
    // Without a point the whole text counts as the integer part, and the second bound below keeps
    // `substr` within the text.
    const std::size_t point = std::min(amount.find('.'), amount.size());
    const std::string_view decimals = amount.substr(std::min(point + 1, amount.size()));
    // Refuses an empty text and one such as ".5". Surplus decimals are refused, not rounded.
    if (point == 0 || decimals.size() > mostDecimals) return std::nullopt;

    // The decimals are filled up with zeros on the right and joined to the integer part: with six
    // decimals, "1.5" becomes "1500000" and "2" becomes "2000000".
    const std::string digits = fmt::format("{}{:0<{}}", amount.substr(0, point), decimals, mostDecimals);
    // This also turns away signs, spaces and a second point.
    if (digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    return parseInt64(digits);
}

bool hasWallet(Call& call) {
    return !call.userName().empty();
}

std::string accountOf(Call& call, const PlayerId& player) {
    const std::string userName = call.userName(player);
    // A player without a user name still gets an account name, made from the player id. For the
    // caller, `hasWallet` is false in that case.
    return userName.empty() ? "guest:" + player : userName;
}

std::string accountOf(Call& call) {
    return accountOf(call, call.player());
}

void openAccount(Call& call, const std::string& account) {
    auto& holdings = call.shared<HoldingsBook>(account);
    // Sets the flag and looks at its old value in one step, so a second call gives nothing more.
    if (std::exchange(holdings.opened, true)) return;
    // Added rather than assigned, to keep what the account received before it was opened.
    holdings.units += balance::wallet::startingTokens * unitsPerToken;
    mintStarterCollection(call, account);
}

std::int64_t tokenBalance(Call& call, const std::string& account) {
    return call.shared<HoldingsBook>(account).units;
}

std::vector<Asset> assetsOf(Call& call, const std::string& account) {
    // Returns a copy, so the caller can mint or burn while going through it.
    return call.readShared<HoldingsBook>(account).assets;
}

Asset mintAsset(Call& call, Asset asset) {
    asset.received = call.now();
    return mint(call, std::move(asset));
}

std::string transact(Call& call, const std::string& signer, const ChainActions& actions) {
    require(!actions.transfers.empty() || !actions.burns.empty() || actions.movesCoins,
            "There is nothing to sign.", Refusal::BadRequest);
    std::vector<Asset>& owned = call.shared<HoldingsBook>(signer).assets;
    // Burns and transfers are both checked before the first change below. Keep new checks up here,
    // so that a refusal finds the holdings untouched.
    const std::vector<Asset> burnt = assetsToBurn(owned, actions.burns);
    const auto balances = balancesAfter(call, signer, actions.transfers);

    for (const auto& [account, units] : balances) call.shared<HoldingsBook>(account).units = units;
    // Searched again by id for each asset, since erasing from a vector invalidates the iterators
    // behind it.
    for (const Asset& asset : burnt) owned.erase(std::ranges::find(owned, asset.id, &Asset::id));

    const std::string id = nextTransactionId(call);
    call.shared<TransactionBook>(id).transaction = {id, signer, call.now(), actions.transfers, burnt};
    // Filed under the signer only, so `transactionsOf` does not list a transfer for the account
    // that received it.
    call.shared<SignedBook>(signer).transactionIds.push_back(id);
    return id;
}

std::string transferTokens(Call& call, const std::string& from, TokenTransfer transfer) {
    return transact(call, from, {.transfers = {std::move(transfer)}});
}

std::optional<ChainTransaction> findTransaction(Call& call, const std::string& id) {
    return call.shared<TransactionBook>(id).transaction;
}

std::vector<ChainTransaction> transactionsOf(Call& call, const std::string& account) {
    std::vector<ChainTransaction> transactions;
    for (const std::string& id : call.shared<SignedBook>(account).transactionIds) {
        // The record must exist, because `transact` stores it together with the id; `value` throws
        // if it does not.
        transactions.push_back(findTransaction(call, id).value());
    }
    return transactions;
}

} // namespace orvanta
