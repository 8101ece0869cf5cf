#pragma once

#include "economy/rules.h"
#include "engine/component.h"

namespace orvanta {

/// The lottery in the tavern: the player's tickets of this week and the last, and last week's winners.
class LotteryTable : public Component {
public:
    enum : int { TICKETS = 1, WINNERS = 2, NO_PANEL = 99 };

    /// Its text is its number, and one of its three marks is shown.
    struct DrawnTicket : Label {
        using Label::Label;

        Button claim{this, "claim"};
        Panel claimed{this, "claimed"};
        Panel noWin{this, "noWin"};
    };

    explicit LotteryTable(Node& parent);

    void selectPanel(int type);
    Task<> claimTicket(int lotteryID);
    void close();
    static int GetIso8601WeekOfYear(Instant time) { return isoWeek(time).number; }

    int currentInventory = TICKETS;
    /// The sub-panel that was built last.
    int lastMenuInventory = NO_PANEL;

    Label currentWeek{this, "currentWeek"};
    Panel yourTickets{this, "yourTickets"};
    Panel winnerTickets{this, "winnerTickets", hidden};
    /// This week's tickets, and last week's.
    List<Label> totalObjectTickets{this, "totalObjectTickets"};
    List<DrawnTicket> totalObjectTickets2{this, "totalObjectTickets2"};
    /// The winning number and the share of the pot, by place.
    List<Label> ticketWinners{this, "ticketWinners", LotteryRules::divisionGold.size()};
    List<Label> quantityWon{this, "quantityWon"};
    Label totalQuantity{this, "totalQuantity"};

private:
    void update() override;
    void buildTickets();
    void addDrawnTicket(const LastTickets& ticket);
    void buildWinners();
    void returnToTickets();
};

} // namespace orvanta
