/*
 * Shows the lottery as two sub-panels, the player's tickets and last week's winners, built from
 * the data that Lottery holds. selectPanel only records the choice; update compares it with the
 * panel built last and rebuilds on a difference. Claiming and closing both reset that memory, so
 * the tickets are built anew afterwards.
 */
#include "economy/screens/lottery_table.h"

#include "economy/lottery.h"
#include "engine/lookup.h"
#include "engine/text.h"
#include "session/resources.h"

namespace orvanta {
namespace {

constexpr std::string_view valueColor = "DDC6AB";

std::string ticketName(int lotteryID) {
    return fmt::format("#{}", lotteryID);
}

/// The reply is a year and a week after a quotation mark. One that is too short shows as blank.
std::string weekName(std::string_view reply) {
    // One quotation mark, four digits of the year and two of the week make 7 characters: a reply
    // that starts with "202407 after its mark gives 2024+07.
    constexpr std::size_t shortest = 7;
    return reply.size() < shortest ? "" : fmt::format("{}+{}", reply.substr(1, 4), reply.substr(5, 2));
}

} // namespace

LotteryTable::LotteryTable(Node& parent) : Component(parent, "LotteryTable", hidden) {
    expose("selectPanel", &LotteryTable::selectPanel);
    expose("close", &LotteryTable::close);
    // The shares are fixed, so these rows are filled once and update leaves them alone.
    for (const int share : Lottery::divisionGold) quantityWon.add().setText(fmt::format("{} %", share));
}

void LotteryTable::update() {
    currentWeek.setText("Current Week: " + colored(valueColor, weekName(get<Lottery>().currentWeek)));
    // The week above is refreshed on each update, but the lists only when the panel changes. After
    // returnToTickets the last panel is 99 and the current one 1, so the two differ and a rebuild
    // follows.
    if (std::exchange(lastMenuInventory, currentInventory) == currentInventory) return;
    yourTickets.setActive(currentInventory == TICKETS);
    winnerTickets.setActive(currentInventory == WINNERS);
    totalObjectTickets.clear();
    totalObjectTickets2.clear();
    currentInventory == TICKETS ? buildTickets() : buildWinners();
}

void LotteryTable::buildTickets() {
    const auto& lottery = get<Lottery>();
    // Either list may be absent, independently of the other; its part then stays empty after the
    // clearing in update.
    if (lottery.tickets) {
        for (const Tickets& ticket : *lottery.tickets)
            totalObjectTickets.add().setText(ticketName(ticket.LotteryID));
    }
    if (lottery.lastTickets) {
        for (const LastTickets& ticket : *lottery.lastTickets) addDrawnTicket(ticket);
    }
}

void LotteryTable::addDrawnTicket(const LastTickets& ticket) {
    DrawnTicket& cell = totalObjectTickets2.add();
    cell.setText(ticketName(ticket.LotteryID));
    // The three conditions exclude one another: a winner shows either the claim button or the
    // claimed mark, and a ticket without a win shows noWin.
    cell.claim.setActive(ticket.isWinner && !ticket.Claimed);
    cell.claimed.setActive(ticket.isWinner && ticket.Claimed);
    cell.noWin.setActive(!ticket.isWinner);

    // Position comes with the ticket and may lie outside the table of shares; the button then
    // names no sum.
    const bool knownPlace = elementAt(Lottery::divisionGold, ticket.Position) != nullptr;
    const int prize = lotteryPrize(get<Lottery>().quantityGoldLastWeek, ticket.Position);
    cell.claim.setText(knownPlace ? fmt::format("Claim {}", prize) : "Claim");
    // Captures the number and not the ticket, which is only a reference into Lottery's list and
    // may be gone by the time of the tap.
    cell.claim.onClick = [this, id = ticket.LotteryID] { run(claimTicket(id)); };
}

void LotteryTable::buildWinners() {
    const auto& lottery = get<Lottery>();
    totalQuantity.setText("Total Quantity Last Week: " +
                          colored(valueColor, fmt::format(" {} gold ", lottery.quantityGoldLastWeek)));
    if (!lottery.winners) return;
    for (int place = 0; place < ticketWinners.size(); ++place) {
        // Positions count from 0, like the rows. If two winners share a place the first is shown,
        // and a place without a winner reads "None".
        const auto winner = std::ranges::find(*lottery.winners, place, &Winners::Position);
        ticketWinners[place].setText(winner == lottery.winners->end() ? "None"
                                                                      : ticketName(winner->LotteryID));
    }
}

void LotteryTable::selectPanel(int type) {
    // Other numbers are ignored, so the scene cannot select NO_PANEL, which would defeat the
    // comparison in update.
    if (type == TICKETS || type == WINNERS) currentInventory = type;
}

Task<> LotteryTable::claimTicket(int lotteryID) {
    log().info("Lottery ID Claim: {}", lotteryID);
    // The claim is awaited before the balance is read, so that the balance can include the prize.
    // If either throws, the tickets are not rebuilt.
    co_await get<Lottery>().ClaimTicket(std::to_string(lotteryID));
    co_await get<Resources>().getPlayerBalance();
    returnToTickets();
}

void LotteryTable::close() {
    hide();
    returnToTickets();
}

void LotteryTable::returnToTickets() {
    currentInventory = TICKETS;
    // NO_PANEL matches neither sub-panel, which makes the next update rebuild even if the tickets
    // were already showing.
    lastMenuInventory = NO_PANEL;
}

} // namespace orvanta
