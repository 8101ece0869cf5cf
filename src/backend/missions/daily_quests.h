#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// The two quests of each UTC day, and their history.
void addDailyQuests(Rulebook& rulebook);

} // namespace orvanta
