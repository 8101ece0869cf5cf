/*
 * Runs the city's five registration functions on one rulebook, buildings first, cards last.
 */
#include "backend/city/endpoints.h"

namespace orvanta {

void addCityEndpoints(Rulebook& rulebook) {
    addBuildings(rulebook);
    addTraining(rulebook);
    addResearch(rulebook);
    addDefense(rulebook);
    addCards(rulebook);
}

} // namespace orvanta
