#include "backend/rulebook.h"

namespace orvanta {

void addEconomyEndpoints(Rulebook&) {}

} // namespace orvanta
