#pragma once

#include "engine/component.h"

namespace orvanta {

/// The hub that leads to the wheels, the dice, the lottery and the tavern's ranking.
class Tavern : public Component {
public:
    /// One way to earn tavern points.
    struct Earning : Panel {
        using Panel::Panel;

        Image picture{this, "picture"};
        Label title{this, "title"};
        Label points{this, "points"};
    };

    explicit Tavern(Node& parent);

    /// Says how tavern points are earned.
    Panel scoresTavern{this, "scoresTavern", hidden};
    List<Earning> earnings{this, "earnings"};

private:
    void addEarning(std::string_view picture, std::string_view title, int stake);
};

} // namespace orvanta
