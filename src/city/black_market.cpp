#include "city/black_market.h"

#include "engine/text.h"
#include "session/resources.h"
#include "session/utility.h"

namespace orvanta {

Task<> BlackMarket::GetBlackMarket_Militia() {
    GameBlackMarketData = fromJson<BlackMarketData>(co_await ask("GetBlackMarket_Militia"));
}

Task<> BlackMarket::BuyBlackMarket_Militia() {
    const auto parts = splitReply(co_await ask("BuyBlackMarket_Militia"), 2);
    GameBlackMarketData = fromJson<BlackMarketData>(parts[0]);
    get<Resources>().updateAllData(fromJson<TotalPlayerDataJson>(parts[1]));
}

Task<std::string> BlackMarket::ask(std::string endpoint) {
    const RaisedFlag busy{get<Utility>().isLoadingData};
    std::string reply = co_await get<Functions>().call(endpoint);
    log().debug("{}: {}", endpoint, reply);
    co_return reply;
}

} // namespace orvanta
