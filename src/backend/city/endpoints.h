/*
 * Declares the registration functions for the parts of the city, all taking one rulebook.
 */
#pragma once

#include "backend/rulebook.h"

namespace orvanta {

void addBuildings(Rulebook& rulebook);
void addTraining(Rulebook& rulebook);
void addResearch(Rulebook& rulebook);
void addDefense(Rulebook& rulebook);
void addCards(Rulebook& rulebook);

} // namespace orvanta
