#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// The three wallet pages, and the files they load.
void addWalletPages(Rulebook& rulebook);

/// What those pages ask of the ledger: sign-in, holdings, a deposit and a burn.
void addWalletSigning(Rulebook& rulebook);

} // namespace orvanta
