#pragma once

#include "engine/json.h"

namespace orvanta {

struct CardsSelectionData {
    /// In a slot that holds no card yet.
    static constexpr int noCard = 99;

    /// A pick is due.
    bool FlagToSelectCards = false;
    std::vector<int> TypeCardsSelected;
    std::vector<bool> IsClaimedCard;
    int QuantityReroll = 0;
};
ORVANTA_RECORD(CardsSelectionData, FlagToSelectCards, TypeCardsSelected, IsClaimedCard, QuantityReroll)

/// The cards on offer.
struct TempCards {
    std::vector<int> TypeCardsTemp;
};
ORVANTA_RECORD(TempCards, TypeCardsTemp)

} // namespace orvanta
