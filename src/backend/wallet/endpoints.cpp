/*
 * Adds the wallet's pages and signing to the rulebook, and opens an account for new players who
 * have a wallet.
 */
#include "backend/chain.h"
#include "backend/wallet/wallet.h"

namespace orvanta {

void addWalletEndpoints(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back([](Call& call) {
        if (hasWallet(call)) openAccount(call, accountOf(call));
    });
    addWalletPages(rulebook);
    addWalletSigning(rulebook);
}

} // namespace orvanta
