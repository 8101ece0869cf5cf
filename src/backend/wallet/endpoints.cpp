#include "backend/rulebook.h"

namespace orvanta {

void addWalletEndpoints(Rulebook&) {}

} // namespace orvanta
