#pragma once

#include "backend/rulebook.h"

namespace orvanta {

void addRankings(Rulebook& rulebook);

} // namespace orvanta
