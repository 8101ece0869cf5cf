#pragma once

#include "session/snapshot_records.h"

namespace orvanta {

/// Takes a level off a building, and prices its next upgrade anew. Reductions that were paid for are kept.
void lowerBuilding(BuildingData& building);

} // namespace orvanta
