#pragma once

// Ports for wallets that sign inside the game, without the wallet pages.

#include "engine/task.h"
#include "services/chain_protocol.h"

#include <functional>
#include <memory>

namespace orvanta {

class LinkTransport;

inline constexpr std::string_view waxMainChainId =
    "1064487b3cd1a897ce03ae5b6a865651747e2e152090f99c1d19d44e01aea5a4";

struct CloudWalletOptions {
    std::string apiAddress;
    bool automaticLogin = false;
    bool freeBandwidth = false;
    bool feeFallback = false;
    bool temporaryAccounts = false;
};

/// A hosted wallet. It answers through its events, which may be left unset.
class CloudWallet {
public:
    virtual ~CloudWallet() = default;
    virtual void initialize(CloudWalletOptions options) = 0;
    virtual void sign(std::vector<ChainAction> actions, SignOptions options) = 0;

    std::function<void()> onInitialized = [] {};
    std::function<void(const std::string& account)> onLoggedIn = [](auto&) {};
    std::function<void(const std::string& message)> onError = [](auto&) {};
    std::function<void(const SignedTransaction&)> onTransactionSigned = [](auto&) {};
};

struct LinkOptions {
    LinkTransport& transport;
    std::string chainId;
    std::string apiAddress;
    bool zlibCompression = true;
    /// Sessions are kept in the device's preferences, under keys that begin with this.
    std::string storagePrefix = "default-prefix";
};

struct LinkSession {
    PermissionLevel auth;
};

/// A link to a wallet app. The player answers its requests on the transport; a refusal fails the task.
class WalletLink {
public:
    virtual ~WalletLink() = default;
    virtual Task<LinkSession> login(std::string identifier) = 0;
    virtual Task<std::optional<LinkSession>> restoreSession(std::string identifier) = 0;
    virtual Task<> removeSession(std::string identifier) = 0;
    /// Has the actions signed as one transaction, and broadcasts it.
    virtual Task<SignedTransaction> transact(std::vector<ChainAction> actions) = 0;
};

/// Makes wallets. They last as long as it does, so no request can outlive its wallet.
class WalletPackages {
public:
    virtual ~WalletPackages() = default;
    virtual CloudWallet& createCloudWallet() = 0;
    virtual WalletLink& createLink(LinkOptions options) = 0;
};

} // namespace orvanta
