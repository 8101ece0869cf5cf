#pragma once

#include "services/wallets.h"

namespace orvanta {

class Scene;

/// Wallets over the local back end's practice ledger, which stands in for the chain.
class PracticeWallets : public WalletPackages {
public:
    explicit PracticeWallets(Scene& scene) : scene_(scene) {}

    CloudWallet& createCloudWallet() override;
    WalletLink& createLink(LinkOptions options) override;

private:
    Scene& scene_;
    std::vector<std::unique_ptr<CloudWallet>> cloudWallets_;
    std::vector<std::unique_ptr<WalletLink>> links_;
};

} // namespace orvanta
