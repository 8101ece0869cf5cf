#pragma once

#include "backend/rulebook.h"

namespace orvanta {

void addDice(Rulebook& rulebook);

} // namespace orvanta
