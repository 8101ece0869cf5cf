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
    Task<> RerollCard();
    /// Takes the card at a position of the offer.
    Task<> SetNewCard(int cardNumber);

    std::optional<CardsSelectionData> GameCardsData;
    std::optional<TempCards> GameTempCards;

    Panel cardsMenu{this, "cardsMenu", hidden};

private:
    void update() override;

    // Each of these happens only once in a run.
    bool isCardMenuOpened = false;
    bool isCardLoad = false;
};

} // namespace orvanta
