/*
 * Runs a weekly lottery in which tickets are sold into the current week's shared book and prizes
 * are claimed from the book of the week before. No step closes a week: the books are looked up by
 * the time of the call, so this week's book becomes last week's when the week number changes.
 * `lastWeeksLottery` makes the draw before it hands out the book, so the handlers for results and
 * claims need not check for it. A prize can be claimed only during the week that follows the sale.
 */
#include "backend/economy/lottery.h"

#include "economy/economy_functions.h"
#include "economy/rules.h"
#include "economy/shop_rules.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

// Goes back in time rather than subtracting 1 from the number, which would turn 202601 into 202600
// instead of 202552.
std::string previousWeek(const Call& call) {
    return lotteryWeek(call.now() - std::chrono::weeks{1});
}

/// Every ticket has the same chance, and wins one place at most.
void draw(LotteryBook& week, Random& random) {
    // The drum holds pointers into the book, so a place set through them lands on the stored
    // ticket. The book's vector must not grow or shrink during the draw.
    std::vector<SoldTicket*> drum;
    for (SoldTicket& ticket : week.tickets) drum.push_back(&ticket);
    // Places count from 0. With two tickets sold, at most places 0 and 1 are given and the others
    // stay without a winner.
    for (int place = 0; place < std::ssize(LotteryRules::divisionGold) && !drum.empty(); ++place) {
        const auto winner = drum.begin() + random.between(0, saturate(std::ssize(drum)) - 1);
        (*winner)->place = place;
        drum.erase(winner);
    }
    week.drawn = true;
}

std::string getWeek(Call& call) {
    return toJson(lotteryWeek(call.now()));
}

LotteryData getTicketsCurrentWeek(Call& call) {
    std::vector<Tickets> tickets;
    for (const SoldTicket& ticket : thisWeeksLottery(call).tickets) {
        if (ticket.owner == call.player()) tickets.push_back({ticket.number, lotteryWeek(call.now())});
    }
    return LotteryData{.code = LotteryData::success, .tickets = tickets};
}

LotteryData getTicketsLastWeek(Call& call) {
    std::vector<LastTickets> tickets;
    for (const SoldTicket& ticket : lastWeeksLottery(call).tickets) {
        if (ticket.owner != call.player()) continue;
        // A position of 0 means either the first place or no place at all; `isWinner` tells them
        // apart.
        tickets.push_back({.LotteryID = ticket.number,
                           .YearWeek = previousWeek(call),
                           .isWinner = ticket.place.has_value(),
                           .Position = ticket.place.value_or(0),
                           .Claimed = ticket.claimed});
    }
    return LotteryData{.code = LotteryData::success, .lastTickets = tickets};
}

LotteryData getWinners(Call& call) {
    std::vector<Winners> winners;
    for (const SoldTicket& ticket : lastWeeksLottery(call).tickets) {
        if (ticket.place) winners.push_back({ticket.number, *ticket.place});
    }
    std::ranges::sort(winners, {}, &Winners::Position);
    return LotteryData{.code = LotteryData::success, .winners = winners};
}

int takings(const LotteryBook& week) {
    return saturate(std::ssize(week.tickets) * LotteryRules::costGold);
}

LotteryData getGoldLastWeek(Call& call) {
    return LotteryData{.code = LotteryData::success, .totalGold = takings(lastWeeksLottery(call))};
}

int ticketsLeft(Call& call) {
    return saturate(LotteryRules::maxPerWeek - std::ssize(thisWeeksLottery(call).tickets));
}

int ticketsLeftForCaller(Call& call) {
    // Counts the caller's tickets of this week only, so the personal limit starts afresh with each
    // week's book.
    const auto held = std::ranges::count(thisWeeksLottery(call).tickets, call.player(), &SoldTicket::owner);
    return saturate(LotteryRules::maxPerUser - held);
}

LotteryData quantityReply(int quantity) {
    return LotteryData{.code = LotteryData::success, .quantity = quantity};
}

/// Each week's tickets are numbered from 1.
LotteryData buyTicket(Call& call) {
    const std::string_view refusal = ticketRefusal(ticketsLeft(call), ticketsLeftForCaller(call));
    require(refusal.empty(), refusal);
    call.charge(hundredths(LotteryRules::costGold), "Lottery ticket");
    std::vector<SoldTicket>& sold = thisWeeksLottery(call).tickets;
    // The size is read before the ticket is added: after 41 sales the new ticket gets number 42.
    // `claimTicket` finds tickets by this number, so it has to stay unique within the week.
    sold.push_back({.number = saturate(std::ssize(sold) + 1), .owner = call.player()});
    return getTicketsCurrentWeek(call);
}

/// A repeated claim pays nothing and answers like the first, whose reply may have been lost.
LotteryData claimTicket(Call& call) {
    LotteryBook& week = lastWeeksLottery(call);
    const auto ticket = std::ranges::find(
        week.tickets, call.int64Argument(remote::ClaimTicket::argument.name), &SoldTicket::number);
    // Another player's ticket is refused in the same words as a number that was never sold.
    require(ticket != week.tickets.end() && ticket->owner == call.player(), "You do not have that ticket.",
            Refusal::NotFound);
    require(ticket->place.has_value(), "That ticket did not win.");
    // Sets the mark and gives its former value in one step, so only the first claim finds false
    // and is paid.
    if (!std::exchange(ticket->claimed, true)) {
        // The pot follows from all the tickets sold, claimed or not, so the order in which winners
        // claim does not change a prize.
        call.pay(hundredths(lotteryPrize(lotteryPot(takings(week)), *ticket->place)), "Lottery prize");
    }
    return getTicketsLastWeek(call);
}

} // namespace

std::string lotteryWeek(Instant moment) {
    const IsoWeek week = isoWeek(moment);
    // The year is that of the ISO week, not of the calendar: 29 December 2025 falls in 202601.
    return fmt::format("{:04}{:02}", week.year, week.number);
}

LotteryBook& thisWeeksLottery(Call& call) {
    return call.shared<LotteryBook>(lotteryWeek(call.now()));
}

LotteryBook& lastWeeksLottery(Call& call) {
    auto& week = call.shared<LotteryBook>(previousWeek(call));
    // A week without tickets is never marked as drawn, and has no winners to show. Otherwise the
    // mark keeps later calls from drawing again over places already given.
    if (!week.drawn && !week.tickets.empty()) draw(week, call.random());
    return week;
}

void addLottery(Rulebook& rulebook) {
    rulebook.add<remote::GetWeek>(getWeek);
    rulebook.add<remote::GetTicketsCurrentWeek>(getTicketsCurrentWeek);
    rulebook.add<remote::GetTicketsLastWeek>(getTicketsLastWeek);
    rulebook.add<remote::GetWinners>(getWinners);
    rulebook.add<remote::GetGoldLastWeek>(getGoldLastWeek);
    rulebook.add<remote::GetAmountTotalTickets>([](Call& call) { return quantityReply(ticketsLeft(call)); });
    rulebook.add<remote::GetAmountUserTickets>(
        [](Call& call) { return quantityReply(ticketsLeftForCaller(call)); });
    rulebook.add<remote::BuyTicket>(buyTicket);
    rulebook.add<remote::ClaimTicket>(claimTicket);
}

} // namespace orvanta
