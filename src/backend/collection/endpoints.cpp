#include "backend/rulebook.h"

namespace orvanta {

void addCollectionEndpoints(Rulebook&) {}

} // namespace orvanta
