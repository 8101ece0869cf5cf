// The chain actions that the game can sign by itself. In play the wallet pages do all of this.

#include "collection/blend.h"
#include "economy/deposit_withdraw.h"
#include "economy/screens/canvas_example.h"
#include "services/link_transport.h"
#include "services/settings.h"
#include "session/login_management.h"
#include "session/player.h"

#include <span>

namespace orvanta {
namespace {

constexpr SignOptions cloudSigning{.broadcast = true, .blocksBehind = 3, .expireSeconds = 60};

using Authorization = std::vector<PermissionLevel>;

// `gameAccount` appears in two roles: as the contract that moves the token and as the receiver.
// The cloud wallet's callers leave the authorization empty, while the link passes the permission
// of its session.
ChainAction depositOf(const std::string& owner, const std::string& quantity, Authorization authorization) {
    return transferOf(gameAccount, {owner, std::string(gameAccount), quantity, std::string(depositMemo)},
                      std::move(authorization));
}

// Makes one action for each id, in the order given, each with its own copy of the authorization.
// No ids give no actions.
std::vector<ChainAction> burnsOf(const std::string& owner, std::span<const std::string> assetIDs,
                                 const Authorization& authorization) {
    std::vector<ChainAction> burns;
    for (const std::string& id : assetIDs) {
        burns.push_back({std::string(assetContract),
                         std::string(burnAction),
                         authorization,
                         {{"asset_id", id}, {"asset_owner", owner}}});
    }
    return burns;
}

// Turns a missing wallet into an exception. The link methods catch and log it, whereas `Transfer`
// and `BlendAction` let it through to their caller.
template <class Wallet>
Wallet& onceSetUp(Wallet* wallet) {
    if (!wallet) throw std::runtime_error("The wallet has not been set up.");
    return *wallet;
}

} // namespace

void LoginManagement::InitWebGlWallets() {
    // Each wallet is set up in its own attempt, so a link that cannot be created does not keep the
    // cloud wallet from being tried.
    const auto attempt = [this](const auto& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            log().error("{}", failure.what());
        }
    };
    const std::string& apiAddress = get<Settings>().chainApiAddress;
    attempt(
        [&] { myLink = &get<WalletPackages>().createLink({get<LinkTransport>(), waxChainId, apiAddress}); });
    attempt([&] { setUpCloudWallet(); });
}

void LoginManagement::setUpCloudWallet() {
    CloudWallet& wallet = get<WalletPackages>().createCloudWallet();
    _cloudWalletPlugin = &wallet;
    // The handlers are in place before `initialize`, since automatic login can report an account
    // without any further call from here.
    wallet.onInitialized = [this] { log().info("WaxJs Initialized"); };
    wallet.onLoggedIn = [this](const std::string& account) {
        log().info("Logged?");
        loggedIn = true;
        run(Upload(account));
    };
    wallet.onError = [this](const std::string& message) { log().info("Error: {}", message); };
    wallet.onTransactionSigned = std::bind_front(&LoginManagement::takeSignedTransaction, this);
    wallet.initialize({.apiAddress = get<Settings>().chainApiAddress,
                       .automaticLogin = true,
                       .freeBandwidth = true,
                       .feeFallback = true,
                       .temporaryAccounts = false});
}

// Receives the result for deposits and blends alike, and tells them apart by
// `startedBurningAction`, which `BlendAction` raises before it signs.
void LoginManagement::takeSignedTransaction(const SignedTransaction& result) {
    const std::vector<ChainAction>& traces = result.processed.action_traces;
    // The last action stands for the whole transaction; without traces, an empty object is logged.
    const std::string lastData = traces.empty() ? "{}" : toJson(traces.back().data);
    log().info("Transaction signed: {}", toJson(result));
    log().info("Transaction Data: {}", lastData);

    if (auto& blend = get<Blend>(); blend.startedBurningAction) {
        log().info("Blending");
        blend.transactionID = result.transaction_id;
        blend.finishedBurningAction = true;
        // Returns before the deposit part, because a burn's data holds an asset id and an owner
        // but no quantity to parse.
        return;
    }
    log().info("Deposit");
    const std::string quantity = fromJson<ActionData>(lastData).quantity;
    // Keeps only the whole units, cutting at the first space or point: "5.000000 OZMAR" gives 5,
    // and "12.75 OZMAR" gives 12.
    waxQuantityFinished = required(parseInt(quantity.substr(0, quantity.find_first_of(" ."))), "an amount");
    waxTransactionId = result.transaction_id;
    // Raised after the quantity and the id are stored, so code that sees either finished flag
    // finds the details in place.
    get<DepositWithdraw>().transactionFinished = true;
    waxTransactionFinished = true;
}

Task<> LoginManagement::LoginAndStoreSession() {
    try {
        mySession = co_await onceSetUp(myLink).login(std::string(Identifier));
        const std::string actor = mySession->auth.actor;
        log().info("{} logged-in", actor);
        // A session without an actor names no account, so `loggedIn` stays as it was and nothing
        // is registered.
        if (actor.empty()) co_return;
        loggedIn = true;
        run(Upload(actor));
    } catch (const std::exception& failure) {
        log().error("{}", failure.what());
    }
}

Task<> LoginManagement::Transfer(std::string qnty) {
    // The signature is not awaited; its result arrives later in `takeSignedTransaction`.
    onceSetUp(_cloudWalletPlugin).sign({depositOf(get<Player>().WaxName, qnty, {})}, cloudSigning);
    co_return;
}

void LoginManagement::BlendAction(const std::vector<std::string>& assetID) {
    CloudWallet& wallet = onceSetUp(_cloudWalletPlugin);
    // Both checks come before the flag is raised. If a list of two ids raised it and then failed,
    // the next signed deposit would be taken for a blend.
    if (std::ssize(assetID) < blendSize) throw std::invalid_argument("A blend takes three collectibles.");
    get<Blend>().startedBurningAction = true;
    wallet.sign(burnsOf(get<Player>().WaxName, std::span(assetID).first(blendSize), {}), cloudSigning);
}

Task<> LoginManagement::TransferAnchor1(std::string qnty) {
    return transactOnLink([this, qnty](const PermissionLevel& auth) {
        return std::vector{depositOf(get<Player>().WaxName, qnty, {auth})};
    });
}

Task<> LoginManagement::BlendActionAnchor(std::vector<std::string> assetID) {
    return transactOnLink([this, assetID](const PermissionLevel& auth) {
        // Raised inside the callback, which runs only once a session is found, so a call without
        // one leaves the flag alone. All the ids are burned here, where `BlendAction` takes the
        // first three.
        get<Blend>().startedBurningAction = true;
        return burnsOf(get<Player>().WaxName, assetID, {auth});
    });
}

Task<> LoginManagement::TransferAnchorWAX() {
    return transactOnLink([](const PermissionLevel& auth) {
        const ActionData data{auth.actor, std::string(gameAccount), "0.00000001 WAX", "sda"};
        return std::vector{transferOf(coinContract, data, {auth})};
    });
}

void LoginManagement::TransferAnchor() {
    run(get<CanvasExample>().NewTransferTokens());
}

Task<>
LoginManagement::transactOnLink(std::function<std::vector<ChainAction>(const PermissionLevel&)> prepare) {
    try {
        // A missing session is treated like a missing link: null goes in and the exception leaves
        // before `mySession->auth` is read or `prepare` is called.
        WalletLink& link = onceSetUp(mySession ? myLink : nullptr);
        const SignedTransaction result = co_await link.transact(prepare(mySession->auth));
        log().info("Transaction broadcast! {}", toJson(result.processed));
    } catch (const std::exception& failure) {
        log().info("{}", failure.what());
    }
}

} // namespace orvanta
