#include "city/cards.h"

#include "session/cloud_api.h"

namespace orvanta {

Task<> Cards::CheckCardSelection() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<CardsSelectionData>("CheckCardSelection");
    if (reply) GameCardsData = std::move(reply);
}

Task<> Cards::CheckCardTemp() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<TempCards>("CheckCardTemp");
    if (reply) GameTempCards = std::move(reply);
}

} // namespace orvanta
