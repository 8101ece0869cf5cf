#pragma once

#include "backend/rulebook.h"

namespace orvanta {

struct SoldTicket {
    int number = 0;
    PlayerId owner;
    /// Set by the draw, on the winning tickets only.
    std::optional<int> place;
    bool claimed = false;
};
ORVANTA_RECORD(SoldTicket, number, owner, place, claimed)

/// One week of the lottery, kept under its `lotteryWeek`.
struct LotteryBook {
    static constexpr std::string_view documentName = "lottery";

    std::vector<SoldTicket> tickets;
    bool drawn = false;
};
ORVANTA_RECORD(LotteryBook, tickets, drawn)

/// The ISO 8601 week that holds the moment, such as "202607". Weeks begin on Monday at 00:00 UTC.
std::string lotteryWeek(Instant moment);

LotteryBook& thisWeeksLottery(Call& call);

/// The first call that asks for it makes the draw.
LotteryBook& lastWeeksLottery(Call& call);

void addLottery(Rulebook& rulebook);

} // namespace orvanta
