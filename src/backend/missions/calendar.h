#pragma once

#include "backend/rulebook.h"
#include "missions/event_rules.h"

namespace orvanta {

/// The team event that is running, or else the last one that ran.
ParsedEvent latestFlagEvent(Instant now);

/// The repeating calendar of events, and their bonuses.
void addCalendar(Rulebook& rulebook);

} // namespace orvanta
