#pragma once

#include "city/card_rules.h"
#include "engine/component.h"

namespace orvanta {

/// One card on offer.
struct CardFace : Panel {
    using Panel::Panel;

    /// Blank for a number that is no card.
    void draw(int number);

    Image picture{this, "picture"};
    Label title{this, "title"};
    /// The two bonuses that it raises, and the one that it lowers.
    List<Label> cardBonus{this, "cardBonus", 3};
    List<Image> bonusPictures{this, "bonusPictures", 3};
};

/// Offers three bonus cards, and stays until one is taken.
class CardSelection : public Component {
public:
    static constexpr int costGold = cardRerollCost;

    explicit CardSelection(Node& parent);

    /// Asks whether to take the card at a position of the offer.
    void selectCard(int cardNumber);
    Task<> confirmCard();
    void closeConfirm() { confirmPanel.hide(); }
    Task<> reroll();

    int finalCardNumber = 0;

    List<CardFace> cards{this, "cards", cardsInOffer};
    Label quantityReroll{this, "quantityReroll"};
    Label costGoldReroll{this, "costGoldReroll"};
    Button rerollButton{this, "rerollButton"};
    Panel confirmPanel{this, "confirmPanel", hidden};
    Label confirmText{this, "confirmText"};

private:
    void update() override;
    int offeredAt(int position) const;
    int rerollsLeft() const;
};

} // namespace orvanta
