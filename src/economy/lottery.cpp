#include "economy/lottery.h"

#include "session/cloud_api.h"
#include "session/resources.h"

namespace orvanta {

Task<> Lottery::GetWeek() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    currentWeek = co_await get<Functions>().call("GetWeek");
    log().debug("Get Week: {}", currentWeek);
}

Task<> Lottery::GetTicketsCurrentWeek() {
    if (auto reply = co_await ask("GetTicketsCurrentWeek")) tickets = std::move(reply->tickets);
}

Task<> Lottery::GetTicketsLastWeek() {
    if (auto reply = co_await ask("GetTicketsLastWeek")) lastTickets = std::move(reply->lastTickets);
}

Task<> Lottery::GetWinners() {
    if (auto reply = co_await ask("GetWinners")) winners = std::move(reply->winners);
}

Task<> Lottery::GetAmountGoldLastWeek() {
    if (auto reply = co_await ask("GetGoldLastWeek")) quantityGoldLastWeek = lotteryPot(reply->totalGold);
}

Task<std::optional<LotteryData>> Lottery::ask(std::string endpoint) {
    auto reply = co_await get<CloudApi>().CallWithUpdate<LotteryData>(std::move(endpoint));
    if (reply && reply->code != LotteryData::success) reply.reset();
    co_return reply;
}

} // namespace orvanta
