/*
 * Buys from each tab of the shop and pictures the lottery before and after a draw. The visits
 * share one town: tickets bought in visitShop belong to the week that passWeek lets run out, and
 * the second visitLottery claims from that draw. Back end changes made in passWeek have to be
 * loaded into the game's Lottery by hand before its window is opened again.
 */
#include "backend/economy/lottery.h"
#include "economy/lottery.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void visitItemTabs(Tour& tour) {
    tour.tap("Powers");
    tour.tap("buy", 1);
    tour.picture("powers-rare");
    for (const std::string rarity : {"Epic", "Legendary"}) {
        tour.tap(rarity);
        tour.picture("powers-" + rarity);
    }

    tour.tap("Chests");
    tour.tap("buy");
    tour.picture("chests");
    tour.visit("Contents", "bronze-contents");
    tour.visit("Contents", "diamond-contents", 4);

    tour.tap("Tokens");
    tour.tap("buy", 2);
    tour.picture("tokens");
}

void visitPremium(Tour& tour) {
    tour.tap("Premium");
    tour.visit("buy", "confirm-premium");
    tour.tap("buy", 1);
    tour.close("Confirm");
    // Some of the premium time has to run off before the picture. The next tap on buy then meets a
    // premium that is still active and asks about replacing it.
    tour.advance(90s);
    tour.picture("premium");
    tour.visit("buy", "replace-premium");
}

void visitShop(Tour& tour) {
    tour.visit("Shop", "special");
    tour.tap("Shop");
    visitItemTabs(tour);
    visitPremium(tour);

    tour.tap("Special");
    // With no gold the ticket has to be refused. The 20,000 set afterwards pays for the offer and
    // the tickets.
    tour.game.setGold(0);
    tour.expectError("not-enough-gold", [&] { tour.tap("buyTicket"); });
    tour.game.setGold(hundredths(20'000));
    // The offer is bought once at most, while the tickets are bought until their button no longer
    // takes a tap.
    if (tour.canTap("buy")) tour.tap("buy");
    while (tour.canTap("buyTicket")) tour.tap("buyTicket");
    tour.picture("special-bought");
    tour.close();
}

void visitLottery(Tour& tour, const std::string& name, const std::function<void()>& action = [] {}) {
    tour.tap("Tavern");
    tour.tap("Lottery");
    // Runs with the lottery open and before its first picture, so a claim made here already shows
    // in it.
    action();
    tour.picture(name + "-tickets");
    tour.tap("Winners");
    tour.picture(name + "-winners");
    tour.close();
    tour.close();
}

/// The lottery is read when the game starts, and the window cannot outlive a restart.
void passWeek(Tour& tour) {
    tour.game.inspect([](Call& call) {
        auto& sold = thisWeeksLottery(call).tickets;
        // Adds eight tickets, numbers 11 to 18, for someone else. This has to happen before the
        // week is skipped, or they would land in the new week instead of the drawn one.
        for (int number = 11; number <= 18; ++number) sold.push_back({number, "another player"});
    });
    tour.game.skip(std::chrono::weeks{1});
    // These seven go to the week that has just begun, so its window is not empty either.
    for (int bought = 0; bought < 7; ++bought) tour.game.send("BuyTicket");
    auto& lottery = tour.game.get<Lottery>();
    for (const auto load : {&Lottery::GetTicketsCurrentWeek, &Lottery::GetTicketsLastWeek,
                            &Lottery::GetWinners, &Lottery::GetAmountGoldLastWeek, &Lottery::GetWeek}) {
        tour.game.await((lottery.*load)());
    }
    tour.settle();
}

void visit(Tour& tour) {
    visitLottery(tour, "no");
    visitShop(tour);
    passWeek(tour);
    visitLottery(tour, "drawn", [&] { tour.tap("claim"); });
}

} // namespace

Area shopsArea() {
    return {
        .name = "shops",
        .visit = visit,
    };
}

} // namespace orvanta
