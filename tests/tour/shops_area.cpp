#include "tour/areas.h"

namespace orvanta {
namespace {

void visit(Tour&) {}

void arrangeLateGame(Call&) {}

} // namespace

Area shopsArea() {
    return {.name = "shops", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
