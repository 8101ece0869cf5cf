#pragma once

#include "backend/store.h"
#include "engine/time.h"

namespace orvanta {

/// A calendar put back, as the clock believed it: by how much, and the moment that it reads now.
struct ClockStepBack {
    Duration step;
    Instant now;
};

/// Where a moment of the save stands after the clock went back. A timer, a token's expiry, an answer's age,
/// the last moment that the town was seen: each moves by the step, so it keeps the time it had left or the
/// time since. A day or a week that has begun is a midnight: one not after today stays, for it is still
/// the day or the week that it was; a later one, begun on the wrong calendar, moves back by whole weeks to
/// the last of its weekday that is not after today, so that the calendar's day and week count again.
Instant movedBack(Instant moment, const ClockStepBack& back);

/// Moves every moment that the save holds, as `movedBack` says, inside the transaction that is open: those
/// of the rows and those inside the documents, written in full or as a day ("2027-01-04").
void moveSavedMoments(Store& store, const ClockStepBack& back);

} // namespace orvanta
