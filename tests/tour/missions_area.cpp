#include "tour/areas.h"

namespace orvanta {
namespace {

void visit(Tour&) {}

void arrangeLateGame(Call&) {}

} // namespace

Area missionsArea() {
    return {.name = "missions", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
