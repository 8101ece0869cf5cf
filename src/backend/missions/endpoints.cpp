#include "backend/rulebook.h"

namespace orvanta {

void addMissionsEndpoints(Rulebook&) {}

} // namespace orvanta
