/*
 * Registers a select and a close handler for each stake wheel, named after that wheel; selecting
 * one activates it and deactivates the others, so two never show at once.
 */
#include "tavern/screens/select_bet.h"

namespace orvanta {

SelectBet::SelectBet(Node& parent) : Component(parent, "SelectBet", hidden) {
    for (Roulette* roulette : {&roulette100, &roulette500, &roulette1000}) {
        expose("select" + roulette->name(), [this, roulette] { selectRoulette(*roulette); });
        expose("close" + roulette->name(), [roulette] { roulette->hide(); });
    }
    expose("close", &SelectBet::close);
}

void SelectBet::selectRoulette(const Roulette& chosen) {
    for (Roulette* roulette : {&roulette100, &roulette500, &roulette1000})
        roulette->setActive(roulette == &chosen);
}

} // namespace orvanta
