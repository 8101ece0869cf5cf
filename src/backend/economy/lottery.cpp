#include "backend/economy/lottery.h"

#include "economy/rules.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

std::string previousWeek(const Call& call) {
    return lotteryWeek(call.now() - std::chrono::weeks{1});
}

/// Every ticket has the same chance, and wins one place at most.
void draw(LotteryBook& week, Random& random) {
    std::vector<SoldTicket*> drum;
    for (SoldTicket& ticket : week.tickets) drum.push_back(&ticket);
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

std::string getTicketsCurrentWeek(Call& call) {
    std::vector<Tickets> tickets;
    for (const SoldTicket& ticket : thisWeeksLottery(call).tickets) {
        if (ticket.owner == call.player()) tickets.push_back({ticket.number, lotteryWeek(call.now())});
    }
    return toJson(LotteryData{.code = LotteryData::success, .tickets = tickets});
}

std::string getTicketsLastWeek(Call& call) {
    std::vector<LastTickets> tickets;
    for (const SoldTicket& ticket : lastWeeksLottery(call).tickets) {
        if (ticket.owner != call.player()) continue;
        tickets.push_back({.LotteryID = ticket.number,
                           .YearWeek = previousWeek(call),
                           .isWinner = ticket.place.has_value(),
                           .Position = ticket.place.value_or(0),
                           .Claimed = ticket.claimed});
    }
    return toJson(LotteryData{.code = LotteryData::success, .lastTickets = tickets});
}

std::string getWinners(Call& call) {
    std::vector<Winners> winners;
    for (const SoldTicket& ticket : lastWeeksLottery(call).tickets) {
        if (ticket.place) winners.push_back({ticket.number, *ticket.place});
    }
    std::ranges::sort(winners, {}, &Winners::Position);
    return toJson(LotteryData{.code = LotteryData::success, .winners = winners});
}

std::string getGoldLastWeek(Call& call) {
    const int takings = saturate(std::ssize(lastWeeksLottery(call).tickets) * LotteryRules::costGold);
    return toJson(LotteryData{.code = LotteryData::success, .totalGold = takings});
}

} // namespace

std::string lotteryWeek(Instant moment) {
    using namespace std::chrono;
    // A week belongs to the year that holds its Thursday.
    const sys_days today = floor<days>(moment);
    const sys_days thursday = today - (weekday{today} - Monday) + (Thursday - Monday);
    const year weekYear = year_month_day{thursday}.year();
    const auto week = (thursday - sys_days{weekYear / January / 1}) / weeks{1} + 1;
    return fmt::format("{:04}{:02}", static_cast<int>(weekYear), week);
}

LotteryBook& thisWeeksLottery(Call& call) {
    return call.shared<LotteryBook>(lotteryWeek(call.now()));
}

LotteryBook& lastWeeksLottery(Call& call) {
    auto& week = call.shared<LotteryBook>(previousWeek(call));
    if (!week.drawn && !week.tickets.empty()) draw(week, call.random());
    return week;
}

void addLottery(Rulebook& rulebook) {
    rulebook.endpoints["GetWeek"] = getWeek;
    rulebook.endpoints["GetTicketsCurrentWeek"] = getTicketsCurrentWeek;
    rulebook.endpoints["GetTicketsLastWeek"] = getTicketsLastWeek;
    rulebook.endpoints["GetWinners"] = getWinners;
    rulebook.endpoints["GetGoldLastWeek"] = getGoldLastWeek;
}

} // namespace orvanta
