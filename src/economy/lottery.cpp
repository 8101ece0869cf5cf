/*
 * Keeps a local copy of the lottery by asking the back end for one piece at a time. Most replies
 * pass through succeeded(), so a failed call leaves the value from the last good one in place.
 * saleRefusal() joins the two ticket counts and can give a reason only after both count calls have
 * succeeded.
 */
#include "economy/lottery.h"

#include "economy/economy_functions.h"
#include "economy/shop_rules.h"
#include "session/cloud_api.h"
#include "session/resources.h"

namespace orvanta {

Task<> Lottery::GetWeek() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    currentWeek = co_await get<Functions>().call<remote::GetWeek>();
    log().debug("Get Week: {}", currentWeek);
}

Task<> Lottery::BuyTicket() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    // The reply is only logged: the counts and lists keep their old values until their own calls
    // run again.
    const LotteryData reply = co_await get<Functions>().call<remote::BuyTicket>();
    log().debug("Lottery Buy: {}", toJson(reply));
}

Task<> Lottery::ClaimTicket(std::string lotteryId) {
    // The reply brings the list itself, so a claim needs no GetTicketsLastWeek() after it.
    if (auto reply = co_await succeeded(get<CloudApi>().CallWithUpdate<remote::ClaimTicket>(lotteryId)))
        lastTickets = std::move(reply->lastTickets);
}

Task<> Lottery::GetAmountTotalTickets() {
    if (const auto reply =
            co_await succeeded(get<CloudApi>().CallWithUpdate<remote::GetAmountTotalTickets>())) {
        quantityTotalTickets = reply->quantity;
        // Tells a real 0 from the initial 0. A later failed call does not clear it.
        totalCounted_ = true;
    }
}

Task<> Lottery::GetAmountUserTickets() {
    if (const auto reply =
            co_await succeeded(get<CloudApi>().CallWithUpdate<remote::GetAmountUserTickets>())) {
        quantityUserRemaining = reply->quantity;
        userCounted_ = true;
    }
}

Task<> Lottery::GetTicketsCurrentWeek() {
    if (auto reply = co_await succeeded(get<CloudApi>().CallWithUpdate<remote::GetTicketsCurrentWeek>()))
        tickets = std::move(reply->tickets);
}

Task<> Lottery::GetTicketsLastWeek() {
    if (auto reply = co_await succeeded(get<CloudApi>().CallWithUpdate<remote::GetTicketsLastWeek>()))
        lastTickets = std::move(reply->lastTickets);
}

Task<> Lottery::GetWinners() {
    if (auto reply = co_await succeeded(get<CloudApi>().CallWithUpdate<remote::GetWinners>()))
        winners = std::move(reply->winners);
}

Task<> Lottery::GetAmountGoldLastWeek() {
    // Takings of 1000 gold are stored as a pot of 800.
    if (auto reply = co_await succeeded(get<CloudApi>().CallWithUpdate<remote::GetGoldLastWeek>()))
        quantityGoldLastWeek = lotteryPot(reply->totalGold);
}

std::string_view Lottery::saleRefusal() const {
    return totalCounted_ && userCounted_ ? ticketRefusal(quantityTotalTickets, quantityUserRemaining) : "";
}

Task<std::optional<LotteryData>> Lottery::succeeded(Task<std::optional<LotteryData>> call) {
    auto reply = co_await std::move(call);
    // Folds two failures into one: no reply at all, and a reply whose code is not 200.
    if (reply && reply->code != LotteryData::success) reply.reset();
    co_return reply;
}

} // namespace orvanta
