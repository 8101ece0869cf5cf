#pragma once

#include "city/card_records.h"
#include "engine/component.h"

namespace orvanta {

/// The bonus cards that the player holds, and those on offer. A call that gives no reply changes neither.
class Cards : public Component {
public:
    explicit Cards(Node& parent) : Component(parent, "Cards") {}

    Task<> CheckCardSelection();
    Task<> CheckCardTemp();

    std::optional<CardsSelectionData> GameCardsData;
    std::optional<TempCards> GameTempCards;
};

} // namespace orvanta
