#pragma once

#include "tavern/screens/roulette.h"

namespace orvanta {

/// The choice among the three stake wheels, of which one is on screen at a time.
class SelectBet : public Component {
public:
    explicit SelectBet(Node& parent);

    void selectRoulette(const Roulette& chosen);
    void close() { hide(); }

    Roulette roulette100{*this, Roulette::STAKE_100};
    Roulette roulette500{*this, Roulette::STAKE_500};
    Roulette roulette1000{*this, Roulette::STAKE_1000};
};

} // namespace orvanta
