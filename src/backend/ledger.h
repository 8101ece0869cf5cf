#pragma once

#include "backend/call.h"
#include "session/records.h"

namespace orvanta {

/// The caller's gold as the economy service reports it.
PlayerBalance balanceRecord(Call& call);

} // namespace orvanta
