#include "backend/rulebook.h"

namespace orvanta {

void addSessionEndpoints(Rulebook&) {}

} // namespace orvanta
