#pragma once

// The practice ledger, which stands in for the chain: accounts with tokens and collectibles, and the
// transactions between them. What the game makes of a collectible (level, experience, use) is not kept here.

#include "backend/call.h"
#include "services/chain_protocol.h"

namespace orvanta {

/// Tokens are counted in millionths of an OZMAR.
inline constexpr std::int64_t unitsPerToken = 1'000'000;

/// "2.500000 OZMAR".
std::string formatTokens(std::int64_t units);
/// Reads plain digits with up to six decimals, such as "2.500000".
std::optional<std::int64_t> parseTokens(std::string_view amount);
/// The same for a currency with another number of decimals.
std::optional<std::int64_t> parseAmount(std::string_view amount, std::size_t mostDecimals);

struct AssetKind {
    enum : int { Ozmar = 1, Hero, Troop, Sticker, Trophy };
};

/// A collectible.
struct Asset {
    std::string id;
    int kind = 0;
    std::string name;
    /// "Common" to "Legendary"; empty for stickers and trophies.
    std::string rarity;
    std::string owner;
    Instant received;
};
ORVANTA_RECORD(Asset, id, kind, name, rarity, owner, received)

struct TokenTransfer {
    std::string to;
    std::int64_t units = 0;
    std::string memo;
};
ORVANTA_RECORD(TokenTransfer, to, units, memo)

struct ChainTransaction {
    /// 64 hexadecimal digits.
    std::string id;
    /// The account that sent the tokens and owned the burnt collectibles.
    std::string signer;
    Instant time;
    std::vector<TokenTransfer> transfers;
    /// The collectibles as they were when they were burnt.
    std::vector<Asset> burns;
};
ORVANTA_RECORD(ChainTransaction, id, signer, time, transfers, burns)

/// What a signer asks of the ledger.
struct ChainActions {
    std::vector<TokenTransfer> transfers;
    /// Asset ids.
    std::vector<std::string> burns;
    /// It also moves WAX, of which the ledger keeps only the balances.
    bool movesCoins = false;
};

/// Whether the caller signed in with a wallet, and not as a guest.
bool hasWallet(Call& call);

/// The wallet account that a player signed in with. A guest has an account too, so that prizes have
/// somewhere to go; it starts empty and no wallet can sign for it.
std::string accountOf(Call& call, const PlayerId& player);
std::string accountOf(Call& call);

/// Gives a wallet account its tokens and its starter collection, unless it has had them.
void openAccount(Call& call, const std::string& account);

std::int64_t tokenBalance(Call& call, const std::string& account);

/// Oldest first.
std::vector<Asset> assetsOf(Call& call, const std::string& account);

/// Makes a collectible for its `owner`. The ledger fills in `id`, and `received` with the present time.
Asset mintAsset(Call& call, Asset asset);

/// Carries out all the actions, or refuses the call and carries out none: the signer must hold the tokens
/// and own the collectibles. Returns the transaction's id.
std::string transact(Call& call, const std::string& signer, const ChainActions& actions);

/// A transaction of one transfer. A withdrawal is one from `gameAccount`.
std::string transferTokens(Call& call, const std::string& from, TokenTransfer transfer);

std::optional<ChainTransaction> findTransaction(Call& call, const std::string& id);

/// The transactions that the account signed, oldest first.
std::vector<ChainTransaction> transactionsOf(Call& call, const std::string& account);

} // namespace orvanta
