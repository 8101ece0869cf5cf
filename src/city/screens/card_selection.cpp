/*
 * Shows the cards on offer and lets the player take one or pay gold for a new set. Cards are
 * addressed by their position in the offer, and offeredAt translates a position into a card
 * number. selectCard remembers the position and asks for confirmation; confirmCard then sends that
 * position on.
 */
#include "city/screens/card_selection.h"

#include "city/cards.h"
#include "engine/lookup.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

void CardFace::draw(int number) {
    const CardTraits* card = elementAt(bonusCards, number);
    setActive(card != nullptr);
    if (!card) return;
    picture.setPicture(fmt::format("card/{}", number));
    title.setText(card->title);
    for (int line = 0; const int kind : {card->firstRaised, card->secondRaised, card->lowered}) {
        const char sign = kind == card->lowered ? '-' : '+';
        // The namespace is spelled out because the member list cardBonus hides the constant of the
        // same name.
        cardBonus[line].setText(fmt::format("{}{}% {}", sign, orvanta::cardBonus, cardBonusText(kind)));
        bonusPictures[line++].setPicture(fmt::format("bonus/{}", kind));
    }
}

CardSelection::CardSelection(Node& parent) : Component(parent, "CardSelection") {
    expose("selectCard", &CardSelection::selectCard);
    expose("confirmCard", &CardSelection::confirmCard);
    expose("closeConfirm", &CardSelection::closeConfirm);
    rerollButton.onClick = [this] { run(reroll()); };
}

// A missing offer and a position outside it both give noCard, so callers need just one check.
int CardSelection::offeredAt(int position) const {
    const auto& offer = get<Cards>().GameTempCards;
    return offer ? valueAt(offer->TypeCardsTemp, position, CardsSelectionData::noCard)
                 : CardsSelectionData::noCard;
}

int CardSelection::rerollsLeft() const {
    const auto& state = get<Cards>().GameCardsData;
    return state ? state->QuantityReroll : 0;
}

void CardSelection::update() {
    for (int position = 0; position < cardsInOffer; ++position) cards[position].draw(offeredAt(position));
    quantityReroll.setText(fmt::format("{} / {}", rerollsLeft(), cardRerolls));
    costGoldReroll.setText(fmt::format("Cost {} Gold", costGold));
    rerollButton.setEnabled(rerollsLeft() > 0);
}

void CardSelection::selectCard(int cardNumber) {
    const CardTraits* card = elementAt(bonusCards, offeredAt(cardNumber));
    if (!card) return;
    // This is the position in the offer, not the card's number.
    finalCardNumber = cardNumber;
    confirmText.setText(fmt::format("Are you sure you want {}", card->title));
    confirmPanel.show();
}

Task<> CardSelection::confirmCard() {
    closeConfirm();
    co_await get<Cards>().SetNewCard(finalCardNumber);
}

Task<> CardSelection::reroll() {
    // Repeats the button's condition, since the count may have changed after the last update. Gold
    // is checked second, so a player without rerolls gets no message about gold.
    if (rerollsLeft() <= 0) co_return;
    if (!get<Resources>().canAfford(costGold)) {
        get<ErrorMenu>().open("Reroll Cards", "Not enough gold");
        co_return;
    }
    co_await get<Cards>().RerollCard();
    // Fetched after the reroll has finished, so that the balance reflects its cost.
    co_await get<Resources>().getPlayerBalance();
}

} // namespace orvanta
