/*
 * Tours the town's defences in a fixed order: donations, troops, past attacks, then bonus cards.
 * visit() first arranges the troops and building levels that the later steps work with. The order
 * matters, because the empty history is pictured before visitHistory() moves time on, and
 * visitTroops() starts from the Defense panel that visitDonations() leaves open.
 */
#include "backend/balance.h"
#include "backend/city/cards.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/defense_rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void visitDonations(Tour& tour) {
    tour.open("Defense", "donations");
    tour.visit("Past attacks", "history-empty");
    tour.drag("donateIron", 0.3);
    tour.drag("donateWood", 0.2);
    tour.tap("moreGold");
    tour.picture("donation-chosen");
    tour.tap("Donate");
    tour.drag("donateGold", 1);
    tour.drag("donateFood", 1);
    tour.tap("Donate");
    tour.picture("fully-supplied");
}

void visitTroops(Tour& tour) {
    tour.visit("Man the wall", "troops-empty");
    tour.tap("Man the wall");
    tour.tap("heroSlot");
    tour.tap("General");
    tour.tap("troopPlus1");
    tour.drag("troopSlider7", 1);
    tour.picture("troops-chosen");
    tour.tap("Send to the wall");
    tour.picture("troops-sent");
    tour.close();
    // The second close puts away the Defense panel, which visitHistory() then opens afresh.
    tour.close();
}

void visitHistory(Tour& tour) {
    tour.game.skip(3 * defenseWeek);
    // Leaves no pick due at this moment, before the Defense panel is opened.
    tour.game.arrange(takeDueCards);
    tour.tap("Defense");
    // Any reply brings the new week.
    tour.tap("Donate");
    tour.visit("Past attacks", "history");
    tour.close();
}

void visitCards(Tour& tour) {
    tour.game.arrange([](Call& call) { town(call).User.CurrentLevel += balance::city::levelsPerCard; });
    tour.waitFor("Choose a bonus card");
    tour.picture("cards");
    tour.tap("Reroll");
    tour.visit("card1", "card-confirmation");
    // The first reroll ran with gold in hand. With none left, the same button must lead to an
    // error panel.
    tour.game.setGold(0);
    tour.expectError("reroll-refused", [&] { tour.tap("Reroll"); });
    tour.tap("card2");
    tour.close("Confirm");
}

void visit(Tour& tour) {
    tour.game.arrange([](Call& call) {
        // Grants 20 of type 0, 19 of type 1 and 13 of type 7.
        for (const int type : {0, 1, 7}) grantTroops(call, type, 20 - type);
        // Raises buildings below level 2 and leaves higher ones as they are.
        for (BuildingData& building : town(call).Building.Buildings)
            building.BuildingLevel = std::max(building.BuildingLevel, 2);
    });
    visitDonations(tour);
    visitTroops(tour);
    visitHistory(tour);
    visitCards(tour);
}

} // namespace

// Ends only when no pick is due, so it relies on takeCard() using one up each time.
void takeDueCards(Call& call) {
    while (pickDue(call)) takeCard(call, 0);
}

Area wallArea() {
    return {
        .name = "wall",
        .visit = visit,
        .unbound = {{"Cards/cardsMenu", "Holds CardSelection, which is a screen of its own."},
                    {"DefenseMenu/SelectTroopsMenu", "Holds DefenseSelect, which is a screen of its own."},
                    {"DefenseMenu/HistoryMenu", "Holds DefenseHistory, which is a screen of its own."}}};
}

} // namespace orvanta
