#include "backend/rulebook.h"

namespace orvanta {

void addCityEndpoints(Rulebook&) {}

} // namespace orvanta
