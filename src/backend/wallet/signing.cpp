/*
 * Answers the wallet pages' web requests: it signs accounts in, lists holdings, and passes
 * deposits, burns and whole actions on to the ledger. Signing in hands the page a fresh key and
 * stores only its hash. Each request that signs must bring that key back, and provenSigner checks
 * it before anything is carried out. Deposits and burns are turned into ChainActions here and go
 * through sign, while signActions takes its actions ready-made. The recent names sit in one common
 * record, the key hash in one for each account.
 */
#include "backend/chain.h"
#include "backend/secrets.h"
#include "backend/wallet/wallet.h"
#include "engine/text.h"

namespace orvanta {
namespace {

constexpr std::size_t shortestName = 3;
constexpr std::size_t longestName = 12;
constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789.";
constexpr std::size_t accountsOffered = 4;

/// The accounts that signed in last, the latest first.
struct RecentAccountsBook {
    static constexpr std::string_view documentName = "wallet-recent";
    std::vector<std::string> names;
};
ORVANTA_RECORD(RecentAccountsBook, names)

/// One for each account: what proves that a page signed in to it. Each sign-in replaces the key.
struct SigningKeyBook {
    static constexpr std::string_view documentName = "wallet-key";
    std::string keyHash;
};
ORVANTA_RECORD(SigningKeyBook, keyHash)

struct SignerReply {
    std::string account;
    std::string key;
};
ORVANTA_RECORD(SignerReply, account, key)

struct HoldingsReply {
    std::string balance;
    std::vector<Asset> assets;
    std::string gameAccount;
    std::string depositMemo;
};
ORVANTA_RECORD(HoldingsReply, balance, assets, gameAccount, depositMemo)

struct SignedReply {
    std::string id;
};
ORVANTA_RECORD(SignedReply, id)

HttpResponse listAccounts(Call& call) {
    return jsonResponse(toJson(call.shared<RecentAccountsBook>().names));
}

HttpResponse signIn(Call& call) {
    const std::string account = call.textArgument("account");
    require(account.size() >= shortestName && account.size() <= longestName &&
                account.find_first_not_of(nameCharacters) == account.npos,
            "A name has 3 to 12 small letters, digits or full stops.", Refusal::BadRequest);
    require(account != gameAccount, "That is the game's own account.", Refusal::Forbidden);
    openAccount(call, account);

    std::vector<std::string>& recent = call.shared<RecentAccountsBook>().names;
    // Erasing first keeps a name from standing in the list twice. With a, b, c, d in the list, a
    // sign-in by c gives c, a, b, d, and one by e gives e, a, b, c.
    std::erase(recent, account);
    recent.insert(recent.begin(), account);
    // Without the smaller of the two sizes, resize would pad a short list with empty names.
    recent.resize(std::min(recent.size(), accountsOffered));

    // The plain key is given out in this reply alone, so a page that loses it has to sign in
    // again.
    const std::string key = newToken();
    call.shared<SigningKeyBook>(account).keyHash = tokenHash(key);
    return jsonResponse(toJson(SignerReply{account, key}));
}

/// Like everything on a chain, holdings are public.
HttpResponse listHoldings(Call& call) {
    const std::string account = call.textArgument("account");
    return jsonResponse(
        toJson(HoldingsReply{formatTokens(tokenBalance(call, account)), assetsOf(call, account),
                             std::string(gameAccount), std::string(depositMemo)}));
}

std::string provenSigner(Call& call) {
    const std::string account = call.textArgument("account");
    require(call.shared<SigningKeyBook>(account).keyHash == tokenHash(call.textArgument("key")),
            "This wallet is no longer signed in. Start the game again.", Refusal::Unauthorized);
    return account;
}

HttpResponse sign(Call& call, const ChainActions& actions) {
    return jsonResponse(toJson(SignedReply{transact(call, provenSigner(call), actions)}));
}

/// For the wallets inside the game, which send whole chain actions.
HttpResponse signActions(Call& call) {
    const std::string signer = provenSigner(call);
    // carryOut takes its vector by value, so this list is still whole when the reply repeats it.
    const auto actions = call.recordArgument<std::vector<ChainAction>>("actions");
    return jsonResponse(toJson(SignedTransaction{carryOut(call, signer, actions), {actions}}));
}

HttpResponse signDeposit(Call& call) {
    const auto units = parseTokens(call.textArgument("quantity"));
    // Must stand before `*units`, which may not be read when the text was no amount. The page
    // chooses the quantity only; receiver and memo are set here.
    require(units.has_value(), "That is not an amount of OZMAR.", Refusal::BadRequest);
    return sign(call, {.transfers = {{std::string(gameAccount), *units, std::string(depositMemo)}}});
}

HttpResponse signBurn(Call& call) {
    // The ids arrive as one text: "7;9" asks for two burns in a single call.
    return sign(call, {.burns = split(call.textArgument("assetIds"), ';')});
}

} // namespace

void addWalletSigning(Rulebook& rulebook) {
    rulebook.webRoutes["GET /wallet/accounts"] = listAccounts;
    rulebook.webRoutes["GET /wallet/holdings"] = listHoldings;
    rulebook.webRoutes["POST /wallet/sign-in"] = signIn;
    rulebook.webRoutes["POST /wallet/deposit"] = signDeposit;
    rulebook.webRoutes["POST /wallet/burn"] = signBurn;
    rulebook.webRoutes["POST /wallet/transact"] = signActions;
}

} // namespace orvanta
