/*
 * Declares the functions through which each group of collection rules enters a Rulebook;
 * addCollectionEndpoints calls them together.
 */
#pragma once

#include "backend/rulebook.h"

namespace orvanta {

void addOzmars(Rulebook& rulebook);
void addKeepsakes(Rulebook& rulebook);
void addBoostTokens(Rulebook& rulebook);
void addPowers(Rulebook& rulebook);
void addChests(Rulebook& rulebook);
void addSupplies(Rulebook& rulebook);
void addBlends(Rulebook& rulebook);
void addItemBlends(Rulebook& rulebook);

} // namespace orvanta
