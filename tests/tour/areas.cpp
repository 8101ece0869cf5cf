/*
 * Lists the tour's areas in one order and builds a long game by running their late-game hooks on
 * one guest.
 */
#include "tour/areas.h"

namespace orvanta {

std::vector<Area> allAreas() {
    return {sessionArea(),    profileArea(), cityArea(),    barracksArea(), missionsArea(), questsArea(),
            collectionArea(), itemsArea(),   economyArea(), shopsArea(),    tavernArea(),   wallArea()};
}

void prepareLateGame(TestGame& game) {
    game.signInAsGuest();
    for (const Area& area : allAreas()) {
        if (area.arrangeLateGame) game.arrange(area.arrangeLateGame);
    }
    // Comes after every hook, since any may raise the level.
    game.arrange(takeDueCards);
    game.restart();
}

} // namespace orvanta
