/*
 * Reads and buys the militia offer through remote calls, keeps the latest offer, and holds the
 * loading flag up until each call ends.
 */
#include "city/black_market.h"

#include "city/city_functions.h"
#include "engine/text.h"
#include "session/resources.h"
#include "session/utility.h"

namespace orvanta {

Task<> BlackMarket::GetBlackMarket_Militia() {
    const RaisedFlag busy{get<Utility>().isLoadingData};
    GameBlackMarketData = co_await get<Functions>().call<remote::GetBlackMarket_Militia>();
    log().debug("{}: {}", remote::GetBlackMarket_Militia::name, toJson(GameBlackMarketData));
}

Task<> BlackMarket::BuyBlackMarket_Militia() {
    const RaisedFlag busy{get<Utility>().isLoadingData};
    const auto parts = co_await get<Functions>().call<remote::BuyBlackMarket_Militia>();
    log().debug("{}: {}", remote::BuyBlackMarket_Militia::name, parts.text(0));
    // Comes before both assignments, so an incomplete reply changes neither the offer nor the
    // resources.
    parts.requireEveryPart();
    GameBlackMarketData = parts.get<0>();
    get<Resources>().updateAllData(parts.get<1>());
}

} // namespace orvanta
