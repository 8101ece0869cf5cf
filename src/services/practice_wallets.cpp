/*
 * Signs accounts in and has transactions signed by posting JSON to a ledger, behind both wallet
 * interfaces. Each wallet has its own Ledger and keeps the Signer from its sign-in, whose key goes
 * with every later transact(). The cloud wallet runs its tasks on the scene and answers through
 * events. The link returns its tasks to the caller, and waits for the player on the transport's
 * panels before it asks the ledger.
 */
#include "services/practice_wallets.h"

#include "engine/device.h"
#include "engine/scene.h"
#include "services/failures.h"
#include "services/link_transport.h"
#include "services/transport.h"

namespace orvanta {
namespace {

/// An account, and the key that the ledger gave out when it signed in.
struct Signer {
    std::string account;
    std::string key;
};
ORVANTA_RECORD(Signer, account, key)

struct SigningRequest {
    std::string account;
    std::string key;
    std::vector<ChainAction> actions;
    SignOptions options;
};
ORVANTA_RECORD(SigningRequest, account, key, actions, options)

/// What both wallets ask of the ledger.
class Ledger {
public:
    Ledger(Scene& scene, std::string address) : transport_(scene.get<HttpClient>(), std::move(address)) {}

    /// The latest first.
    Task<std::vector<std::string>> recentAccounts() {
        return ask<std::vector<std::string>>("GET", "/wallet/accounts", "");
    }

    Task<Signer> signIn(std::string account) {
        // The request is a Signer with its key left empty; the reply is the same record with the
        // key filled in.
        return ask<Signer>("POST", "/wallet/sign-in", toJson(Signer{std::move(account)}));
    }

    Task<SignedTransaction> transact(Signer signer, std::vector<ChainAction> actions, SignOptions options) {
        // The signer is empty before a login and after removeSession(), so such a call fails
        // before anything is sent.
        if (signer.account.empty()) throw RequestFailure("No account is logged in.");
        const SigningRequest request{signer.account, signer.key, std::move(actions), options};
        co_return co_await ask<SignedTransaction>("POST", "/wallet/transact", toJson(request));
    }

private:
    // The body is read as a Reply only after a success status; any other status becomes a
    // RequestFailure with the server's own words where it gave some.
    template <class Reply>
    Task<Reply> ask(std::string method, std::string path, std::string body) {
        const HttpResponse response = co_await transport_.send(method, path, body);
        if (!response.ok()) throw RequestFailure(describeFailure(response));
        co_return fromJson<Reply>(response.body);
    }

    Transport transport_;
};

/// Logs in as the account that was used last, and signs without asking.
class PracticeCloudWallet : public CloudWallet {
public:
    explicit PracticeCloudWallet(Scene& scene) : scene_(scene), ledger_(std::in_place, scene, "") {}

    void initialize(CloudWalletOptions options) override {
        // Replaces the constructor's ledger with one at the address from the options, so it has to
        // come before the login starts.
        ledger_.emplace(scene_, options.apiAddress);
        onInitialized();
        if (options.automaticLogin) scene_.run(reportFailure(logIn()));
    }

    void sign(std::vector<ChainAction> actions, SignOptions options) override {
        scene_.run(reportFailure(signAndTell(std::move(actions), options)));
    }

private:
    Task<> logIn() {
        const std::vector<std::string> accounts = co_await ledger_->recentAccounts();
        // Without an earlier account the login ends quietly: neither onLoggedIn nor onError fires.
        if (accounts.empty()) co_return;
        signer_ = co_await ledger_->signIn(accounts.front());
        onLoggedIn(signer_.account);
    }

    Task<> signAndTell(std::vector<ChainAction> actions, SignOptions options) {
        onTransactionSigned(co_await ledger_->transact(signer_, std::move(actions), options));
    }

    // Turns a RequestFailure into onError, since nobody awaits these tasks. Other exceptions stay
    // in the task that run() was given.
    Task<> reportFailure(Task<> request) {
        try {
            co_await request;
        } catch (const RequestFailure& failure) {
            onError(failure.what());
        }
    }

    Scene& scene_;
    std::optional<Ledger> ledger_;
    Signer signer_;
};

// Words one action for the request panel. Whatever is not a burn is read as a transfer, so its
// data is expected to have "quantity" and "to".
std::string describe(ChainAction action) {
    if (action.name == burnAction) return fmt::format("Burn collectible {}.", action.data["asset_id"]);
    return fmt::format("Send {} to {}.", action.data["quantity"], action.data["to"]);
}

/// The transport's request panel stands in for the wallet app.
class PracticeLink : public WalletLink {
public:
    PracticeLink(Scene& scene, LinkOptions options)
        : options_(std::move(options)), ledger_(scene, options_.apiAddress),
          preferences_(scene.get<Preferences>()) {}

    Task<LinkSession> login(std::string identifier) override {
        // Assigned only once the player has approved and the ledger has answered; a failed login
        // leaves the earlier signer and the stored session as they were.
        signer_ = co_await showOutcome(askAndSignIn());
        preferences_.replaceKeepingEarlier(storageKey(identifier), toJson(signer_));
        co_return session();
    }

    Task<std::optional<LinkSession>> restoreSession(std::string identifier) override {
        const auto stored = preferences_.read(storageKey(identifier));
        if (!stored) co_return std::nullopt;
        // Neither the player nor the ledger is asked, so a key that the ledger no longer accepts
        // shows up first in transact().
        signer_ = fromJson<Signer>(*stored);
        co_return session();
    }

    Task<> removeSession(std::string identifier) override {
        preferences_.remove(storageKey(identifier));
        // Clears the copy in memory as well, or this link could go on signing for the removed
        // session.
        signer_ = {};
        co_return;
    }

    Task<SignedTransaction> transact(std::vector<ChainAction> actions) override {
        return showOutcome(askAndSign(std::move(actions)));
    }

private:
    LinkSession session() const { return {{signer_.account, "active"}}; }

    std::string storageKey(std::string_view identifier) const {
        // The prefix "p", the identifier "game" and the chain "c1" give "p-game-c1", so sessions
        // of different chains stay apart.
        return fmt::format("{}-{}-{}", options_.storagePrefix, identifier, options_.chainId);
    }

    Task<Signer> askAndSignIn() {
        const std::string account = co_await options_.transport.askForAccount();
        co_return co_await ledger_.signIn(account);
    }

    Task<SignedTransaction> askAndSign(std::vector<ChainAction> actions) {
        std::string summary;
        // Joins the sentences with single spaces; the first one gets none because the summary is
        // still empty. This must come before the actions are moved into the ledger call.
        for (const ChainAction& action : actions) summary += (summary.empty() ? "" : " ") + describe(action);
        co_await options_.transport.askForApproval(summary);
        co_return co_await ledger_.transact(signer_, std::move(actions), {});
    }

    // Wraps the whole request, so a refusal by the player and a failure of the ledger both end on
    // the failure panel. The exception goes on to the caller, who must still handle it.
    template <class T>
    Task<T> showOutcome(Task<T> request) {
        LinkTransport& transport = options_.transport;
        try {
            T result = co_await request;
            transport.SwitchToNewPanel(&transport.successPanel);
            co_return result;
        } catch (const std::exception& failure) {
            transport.showFailure(failure.what());
            throw;
        }
    }

    // Declared before ledger_, which takes its address from this member after the constructor's
    // parameter has been moved from.
    LinkOptions options_;
    Ledger ledger_;
    Preferences& preferences_;
    Signer signer_;
};

} // namespace

CloudWallet& PracticeWallets::createCloudWallet() {
    // The vector holds pointers, so the returned reference stays valid when later wallets make it
    // grow.
    return *cloudWallets_.emplace_back(std::make_unique<PracticeCloudWallet>(scene_));
}

WalletLink& PracticeWallets::createLink(LinkOptions options) {
    return *links_.emplace_back(std::make_unique<PracticeLink>(scene_, std::move(options)));
}

} // namespace orvanta
