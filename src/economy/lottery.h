#pragma once

#include "economy/rules.h"
#include "engine/component.h"
#include "services/functions.h"

namespace orvanta {

/// The weekly lottery as the back end last described it. Nothing here changes when the week does.
class Lottery : public Component, public LotteryRules {
public:
    explicit Lottery(Node& parent) : Component(parent, "Lottery") {}

    Task<> GetWeek();
    Task<> BuyTicket();
    Task<> ClaimTicket(std::string lotteryId);
    Task<> GetAmountTotalTickets();
    Task<> GetAmountUserTickets();
    Task<> GetTicketsCurrentWeek();
    Task<> GetTicketsLastWeek();
    Task<> GetWinners();
    Task<> GetAmountGoldLastWeek();

    /// Why the back end would not sell a ticket. Empty also while the counts are not known.
    std::string_view saleRefusal() const;

    // The player's own tickets, and everybody's winning ones. Each list is absent until it has been loaded.
    std::optional<std::vector<Tickets>> tickets;
    std::optional<std::vector<LastTickets>> lastTickets;
    std::optional<std::vector<Winners>> winners;

    /// The tickets that are still for sale this week: to anybody, and to this player.
    int quantityTotalTickets = 0;
    int quantityUserRemaining = 0;
    /// The pot that last week's winners share.
    int quantityGoldLastWeek = 0;
    /// The reply as it came, with its quotation marks.
    std::string currentWeek;

private:
    /// Nothing unless the back end reports success.
    static Task<std::optional<LotteryData>> succeeded(Task<std::optional<LotteryData>> reply);

    bool totalCounted_ = false;
    bool userCounted_ = false;
};

} // namespace orvanta
