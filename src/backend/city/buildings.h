#pragma once

#include "session/snapshot_records.h"

namespace orvanta {

/// Prices the next upgrade anew as well. Reductions that were paid for are kept.
void setBuildingLevel(BuildingData& building, int level);

} // namespace orvanta
