#include "tour/areas.h"

namespace orvanta {
namespace {

void visit(Tour&) {}

void arrangeLateGame(Call&) {}

} // namespace

Area economyArea() {
    return {.name = "economy", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
