#pragma once

#include "backend/rulebook.h"

namespace orvanta {

void addDefense(Rulebook& rulebook);
void addCards(Rulebook& rulebook);

} // namespace orvanta
