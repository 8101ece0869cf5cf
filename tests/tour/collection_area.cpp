#include "tour/areas.h"

namespace orvanta {
namespace {

void visit(Tour&) {}

void arrangeLateGame(Call&) {}

} // namespace

Area collectionArea() {
    return {.name = "collection", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
