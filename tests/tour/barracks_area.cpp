/*
 * Walks the tour through troop training and then research, and builds the barracks' part of a long
 * game. The visit goes by the names on the widgets, so each step relies on the menus that earlier
 * steps left open. The clock is moved between taps to catch orders and studies while they run. The
 * late-game hook writes the town's data directly.
 */
#include "backend/town.h"
#include "city/research_rules.h"
#include "city/training_rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void visitTraining(Tour& tour) {
    tour.tap("Barracks");
    tour.open("Train troops", "training");
    tour.tap("slot1");
    tour.picture("slot-selected");
    tour.tap("Militia");
    tour.tap("slot1");
    tour.drag("quantity", 0.5);
    tour.type("amount", "9");
    tour.tap("More");
    tour.picture("ordered");
    tour.close("Done");

    // Lets part of the order pass, so the menu is pictured with training under way.
    tour.advance(24s);
    tour.visit("Train troops", "under-way");
    tour.tap("Train troops");
    tour.tap("Endless");
    tour.picture("endless");
    tour.tap("clearSlot1");
    tour.tap("More slots");
    tour.picture("second-page");
    tour.close();
    tour.close();
}

void visitResearch(Tour& tour) {
    tour.tap("Research");
    tour.open("Study", "research-tree");
    tour.visit("researchInfo0", "research-info");
    tour.visit("research0", "research-start");
    tour.tap("research0");
    tour.close("Start research");
    tour.advance(5s);
    tour.picture("research-countdown");

    tour.tap("research1");
    // The first study is still running, so starting a second one must fail.
    tour.expectError("research-refused", [&] { tour.tap("Start research"); });
    tour.close();

    tour.visit("research0", "research-running");
    tour.tap("research0");
    tour.visit("Finish now", "research-offer");
    tour.tap("Finish now");
    tour.close("Buy");
    tour.picture("research-finished");
    tour.close();

    tour.visit("researchInfo21", "research-info-deep");
    tour.picture("research-middle");
    tour.visit("research34", "research-locked");
    tour.picture("research-last-tiers");
    tour.close();
    tour.close();
}

void visit(Tour& tour) {
    visitTraining(tour);
    visitResearch(tour);
}

void arrangeLateGame(Call& call) {
    TrainingData& training = town(call).Training;
    for (int slot = 1; slot < 5; ++slot) {
        training.SelectedTroops[slot] = 1;
        // Slot 2 trains without end; slots 1, 3 and 4 get 0, 2400 and 3600, so an empty order is
        // shown too.
        training.QuantityTroops[slot] = slot == 2 ? endlessTraining : 1200 * (slot - 1);
        training.CurrentTimePerTroop[slot] = slot;
    }
    // The first type gains the most and the last gains 5.
    for (int type = 0; type < troopTypeCount; ++type)
        training.TotalTypeTroops[type] += 5 * (troopTypeCount - type);
    // The total is kept apart from the counts by type, so it must be counted again after they
    // change.
    training.TroopsInCity = countTroops(training.TotalTypeTroops);

    for (ResearchData& research : town(call).TotalDataResearch->TotalDataResearch) {
        const int tier = researchTree.at(research.researchID).tier;
        // Higher tiers lag behind: an odd id in tier 2 ends 3 below the highest level. Tiers from
        // 5 up keep the level they had.
        if (tier < 5) research.currentLevel = highestResearchLevel - tier - research.researchID % 2;
    }
}

} // namespace

Area barracksArea() {
    return {.name = "barracks", .visit = visit, .arrangeLateGame = arrangeLateGame};
}

} // namespace orvanta
