#pragma once

#include "backend/rulebook.h"

namespace orvanta {

void addKeepsakes(Rulebook& rulebook);
void addBoostTokens(Rulebook& rulebook);
void addBlends(Rulebook& rulebook);

} // namespace orvanta
