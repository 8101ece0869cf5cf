#include "backend/balance.h"
#include "backend/city/endpoints.h"
#include "backend/town.h"
#include "city/card_records.h"
#include "city/card_rules.h"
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

bool pickDue(Call& call) {
    const int earned = std::min(town(call).User.CurrentLevel / balance::city::levelsPerCard, cardSlotCount);
    return std::ssize(call.own<CardBook>().held) < earned;
}

/// Three different cards that the player does not hold.
std::vector<int> drawOffer(Call& call) {
    const std::vector<int>& held = call.own<CardBook>().held;
    std::vector<int> offer;
    while (std::ssize(offer) < cardsInOffer) {
        const int card = call.random().between(0, TOTAL_CARDS - 1);
        if (indexOf(held, card) < 0 && indexOf(offer, card) < 0) offer.push_back(card);
    }
    return offer;
}

std::string selectionReply(Call& call) {
    const CardBook& book = call.own<CardBook>();
    CardsSelectionData selection{.FlagToSelectCards = pickDue(call), .QuantityReroll = book.rerollsLeft};
    for (int slot = 0; slot < cardSlotCount; ++slot) {
        selection.TypeCardsSelected.push_back(valueAt(book.held, slot, CardsSelectionData::noCard));
        selection.IsClaimedCard.push_back(slot < std::ssize(book.held));
    }
    return toJson(selection);
}

std::string offerReply(Call& call) {
    CardBook& book = call.own<CardBook>();
    if (book.offer.empty() && pickDue(call)) book.offer = drawOffer(call);
    return toJson(TempCards{book.offer});
}

} // namespace

void addCards(Rulebook& rulebook) {
    rulebook.endpoints["CheckCardSelection"] = selectionReply;
    rulebook.endpoints["CheckCardTemp"] = offerReply;
    rulebook.onCatchUp.emplace_back([](Call& call) { town(call).User.ClaimNewCard = pickDue(call); });
}

} // namespace orvanta
