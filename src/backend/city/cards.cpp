/*
 * Lets players pick cards as their level rises and turns the cards they hold into bonuses. An
 * offer is drawn only while a pick is due and stays in the player's CardBook until it is rerolled
 * or a card is taken. Taking one empties the offer, which makes room for the next draw if the
 * level has earned another.
 */
#include "backend/city/cards.h"

#include "backend/balance.h"
#include "backend/city/endpoints.h"
#include "backend/town.h"
#include "city/card_records.h"
#include "city/card_rules.h"
#include "city/city_functions.h"
#include "engine/lookup.h"

namespace orvanta {
namespace {

struct CardBook {
    static constexpr std::string_view documentName = "cards";
    /// Card numbers, in the order in which they were picked.
    std::vector<int> held;
    /// Drawn when first asked for, and kept, so that a restart is no free reroll.
    std::vector<int> offer;
    int rerollsLeft = cardRerolls;
};
ORVANTA_RECORD(CardBook, held, offer, rerollsLeft)

/// Three different cards that the player neither holds nor has on offer.
std::vector<int> drawOffer(Call& call) {
    const CardBook& book = call.own<CardBook>();
    std::vector<int> offer;
    // Draws again whenever a card is held, on offer or already drawn. For this to end, enough
    // other cards must remain: TOTAL_CARDS has to be at least cardSlotCount - 1 + 2 *
    // cardsInOffer.
    while (std::ssize(offer) < cardsInOffer) {
        const int card = call.random().between(0, TOTAL_CARDS - 1);
        if (indexOf(book.held, card) < 0 && indexOf(book.offer, card) < 0 && indexOf(offer, card) < 0)
            offer.push_back(card);
    }
    return offer;
}

CardsSelectionData selectionReply(Call& call) {
    const CardBook& book = call.own<CardBook>();
    CardsSelectionData selection{.FlagToSelectCards = pickDue(call), .QuantityReroll = book.rerollsLeft};
    // The reply has an entry for every slot. With two cards held, the first two carry their
    // numbers and true, the others noCard and false.
    for (int slot = 0; slot < cardSlotCount; ++slot) {
        selection.TypeCardsSelected.push_back(valueAt(book.held, slot, CardsSelectionData::noCard));
        selection.IsClaimedCard.push_back(slot < std::ssize(book.held));
    }
    return selection;
}

/// Empty unless a pick is due.
const std::vector<int>& currentOffer(Call& call) {
    CardBook& book = call.own<CardBook>();
    if (book.offer.empty() && pickDue(call)) book.offer = drawOffer(call);
    return book.offer;
}

CardsSelectionData reroll(Call& call) {
    CardBook& book = call.own<CardBook>();
    require(pickDue(call), "No card is due.");
    require(book.rerollsLeft > 0, "There are no rerolls left.");
    call.charge(hundredths(cardRerollCost), "card reroll");
    --book.rerollsLeft;
    // The old offer is still in the book during the draw, so none of its cards can come straight
    // back.
    book.offer = drawOffer(call);
    return selectionReply(call);
}

/// A pick that is sent again, because its reply was lost, finds no offer and takes no second card.
CardsSelectionData setNewCard(Call& call) {
    const int position = call.argument(remote::SetNewCard::argument, 0, cardsInOffer - 1);
    // Looks at the stored offer and not at currentOffer, which would draw a new one if another
    // pick were due, and the repeated request would then take a card that the player had not seen.
    if (!call.own<CardBook>().offer.empty()) takeCard(call, position);
    return selectionReply(call);
}

void addCardBonuses(Call& call, BonusSheet& sheet) {
    // Each change counts twice over: in the cards' own share and in the whole sheet. Cards add up,
    // so one that raises a kind and one that lowers it cancel out.
    const auto add = [&](int kind, int percent) {
        sheet.bonus.CardBonus.at(kind) += percent;
        sheet.add(kind, percent);
    };
    for (const int number : call.own<CardBook>().held) {
        const CardTraits& card = bonusCards.at(number);
        add(card.firstRaised, cardBonus);
        add(card.secondRaised, cardBonus);
        add(card.lowered, -cardBonus);
    }
}

} // namespace

bool pickDue(Call& call) {
    // Whole division: if levelsPerCard were 5, level 14 would have earned two cards. A player who
    // gains many levels at once has several picks due, one after another.
    const int earned = std::min(town(call).User.CurrentLevel / balance::city::levelsPerCard, cardSlotCount);
    return std::ssize(call.own<CardBook>().held) < earned;
}

void takeCard(Call& call, int position) {
    CardBook& book = call.own<CardBook>();
    // Draws an offer first if none has been looked at yet. Without a pick due the offer may be
    // empty, and at() then throws.
    book.held.push_back(currentOffer(call).at(position));
    book.offer.clear();
    book.rerollsLeft = cardRerolls;
}

void addCards(Rulebook& rulebook) {
    rulebook.add<remote::CheckCardSelection>(selectionReply);
    // Asking for the offer may also write: this is where a first draw enters the book.
    rulebook.add<remote::CheckCardTemp>([](Call& call) { return TempCards{currentOffer(call)}; });
    rulebook.add<remote::RerollCard>(reroll);
    rulebook.add<remote::SetNewCard>(setNewCard);
    rulebook.bonusSources.emplace_back(addCardBonuses);
    rulebook.onCatchUp.emplace_back([](Call& call) { town(call).User.ClaimNewCard = pickDue(call); });
}

} // namespace orvanta
