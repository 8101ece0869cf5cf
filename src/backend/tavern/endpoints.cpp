#include "backend/rulebook.h"

namespace orvanta {

void addTavernEndpoints(Rulebook&) {}

} // namespace orvanta
