#pragma once

#include "tour/tour.h"

namespace orvanta {

/// A widget or handler that no scene binds, on purpose. A name that ends in '*' stands for all that begin so.
struct Unbound {
    /// Such as "Ranking/rows/#/title", where # is any row, or "Ranking.close".
    std::string name;
    std::string reason;
};

/// One part of the tour. Each starts from a fresh game.
struct Area {
    std::string name;
    void (*visit)(Tour&) = nullptr;
    /// Gives the player this area's share of a long game. With --late-game every area's hook is run.
    void (*arrangeLateGame)(Call&) = nullptr;
    std::vector<Unbound> unbound;
    /// Otherwise the visit begins in a guest's town.
    bool startsAtTitle = false;
};

Area sessionArea();
Area profileArea();
Area cityArea();
Area barracksArea();
Area missionsArea();
Area questsArea();
Area collectionArea();
Area itemsArea();
Area economyArea();
Area shopsArea();
Area tavernArea();
Area wallArea();

/// Call this after raising the player's level, or the card menu will open over whatever comes next.
void takeDueCards(Call& call);

std::vector<Area> allAreas();

/// Gives the device's guest every area's share of a long game, and returns to the title screen.
void prepareLateGame(TestGame& game);

} // namespace orvanta
