#include "economy/lottery.h"

#include "economy/shop_rules.h"
#include "session/cloud_api.h"
#include "session/resources.h"

namespace orvanta {

Task<> Lottery::GetWeek() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    currentWeek = co_await get<Functions>().call("GetWeek");
    log().debug("Get Week: {}", currentWeek);
}

Task<> Lottery::BuyTicket() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const std::string reply = co_await get<Functions>().call("BuyTicket");
    log().debug("Lottery Buy: {}", reply);
}

Task<> Lottery::ClaimTicket(std::string lotteryId) {
    if (auto reply = co_await ask("ClaimTicket", "lotteryID", lotteryId))
        lastTickets = std::move(reply->lastTickets);
}

Task<> Lottery::GetAmountTotalTickets() {
    if (const auto reply = co_await ask("GetAmountTotalTickets")) {
        quantityTotalTickets = reply->quantity;
        totalCounted_ = true;
    }
}

Task<> Lottery::GetAmountUserTickets() {
    if (const auto reply = co_await ask("GetAmountUserTickets")) {
        quantityUserRemaining = reply->quantity;
        userCounted_ = true;
    }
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

std::string_view Lottery::saleRefusal() const {
    return totalCounted_ && userCounted_ ? ticketRefusal(quantityTotalTickets, quantityUserRemaining) : "";
}

Task<std::optional<LotteryData>> Lottery::ask(std::string endpoint, std::string name, FunctionValue value) {
    auto reply = co_await get<CloudApi>().CallWithUpdate<LotteryData>(endpoint, name, value);
    if (reply && reply->code != LotteryData::success) reply.reset();
    co_return reply;
}

} // namespace orvanta
