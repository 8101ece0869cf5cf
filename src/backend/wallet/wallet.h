#pragma once

#include "backend/rulebook.h"
#include "services/chain_protocol.h"

namespace orvanta {

/// The three wallet pages, and the files they load.
void addWalletPages(Rulebook& rulebook);

/// What those pages ask of the ledger: sign-in, holdings, a deposit and a burn.
void addWalletSigning(Rulebook& rulebook);

/// Carries out all of the actions as one transaction and returns its id, or refuses the call.
std::string carryOut(Call& call, const std::string& signer, std::vector<ChainAction> signedActions);

} // namespace orvanta
