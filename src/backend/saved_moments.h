#pragma once

#include "backend/store.h"
#include "engine/time.h"

namespace orvanta {

/// Moves every moment that the save holds back by the step, inside the transaction that is open: the rows'
/// moments (when a player joined, a token expires, gold moved, a score changed, a session began, an answer
/// was kept) and those inside the documents (timers, days, weeks). A timer keeps the time it had left, a
/// token its time to live and a kept answer its age. A moment at midnight UTC starts a day or a week, so it
/// moves by whole weeks, at least by the step: it stays the start of a day, and of the same day of the week.
void moveSavedMoments(Store& store, Duration step);

/// The step by which the moments at midnight move.
Duration wholeWeeksOf(Duration step);

} // namespace orvanta
