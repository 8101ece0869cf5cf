#pragma once

#include "backend/call.h"

namespace orvanta {

/// Adds honour to the caller and to the season's ranking, and raises the level when it is earned.
/// A negative amount takes honour away, down to 0; a level once reached is kept.
///
/// The ranking's score is the only record of the total, which snapshots carry as `TotalHonor`.
/// `CurrentHonor` is the part of it that was earned since the current level began.
void grantHonor(Call& call, int honor);

} // namespace orvanta
