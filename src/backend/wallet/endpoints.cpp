#include "backend/chain.h"
#include "backend/rulebook.h"

namespace orvanta {

void addWalletEndpoints(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back([](Call& call) {
        if (hasWallet(call)) openAccount(call, accountOf(call));
    });
}

} // namespace orvanta
