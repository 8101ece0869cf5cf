#include "tour/areas.h"

namespace orvanta {
namespace {

void visit(Tour&) {}

void arrangeLateGame(Call&) {}

} // namespace

Area itemsArea() {
    return {.name = "items", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
