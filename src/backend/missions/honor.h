#pragma once

#include "backend/call.h"

namespace orvanta {

/// Adds honour to the caller and to the season's ranking, and raises the level when it is earned.
/// A negative amount takes honour away, down to 0; a level once reached is kept.
///
/// In the snapshot, `CurrentHonor` is all the honour held and `TotalHonor` what the next level takes.
void grantHonor(Call& call, int honor);

} // namespace orvanta
