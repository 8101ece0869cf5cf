/*
 * Shows the building panels: the city hall's upgrade, a power-up that is locked and then free, and
 * a level paid for in gold. States that would take long to reach are written into the town through
 * arrange, and the panel is opened afterwards. The late-game hook raises every building and fills
 * the stores.
 */
#include "backend/city/buildings.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "session/rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void visitUpgradePanel(Tour& tour) {
    tour.open("City hall", "description");
    tour.tap("Levels");
    tour.picture("levels");
    tour.tap("Power-up");
    tour.picture("power-up");
    tour.visit("Reduce time", "reduce-time");
    tour.visit("Reduce cost", "reduce-cost");
    tour.visit("Info", "info");

    tour.close("upgrade");
    // A few seconds into the upgrade, so the countdown has visibly moved.
    tour.advance(5s);
    tour.picture("countdown");
    tour.visit("stripUpgrade", "upgrading");
}

void visitPowerUp(Tour& tour) {
    // Puts an Ozmar on the barracks that was placed 71 hours ago, which is still too recent to
    // take off.
    tour.game.arrange([](Call& call) {
        town(call).Building.Buildings.at(BuildingKind::BARRACKS).OzmarSelectedBuilding = {
            .NameSelected = "Zeus",
            .IDSelected = "1",
            .RaritySelected = 3,
            .LevelSelected = 5,
            .TypeSelected = 0,
            .TimeSelected = call.now() - 71h,
            .QuantityBonus = 10};
    });
    tour.open("Barracks", "power-up-locked");
    // 71 hours and these 2 make 73, enough to end the lock while the panel stays open.
    tour.game.skip(2h);
    tour.waitFor("Remove");
    tour.picture("power-up-free");
    tour.visit("Remove", "remove-ozmar");
    tour.close();
}

void visitGoldLevel(Tour& tour) {
    tour.game.arrange([](Call& call) {
        // Sets the level directly, because reaching it by upgrades would take the tour too long.
        setBuildingLevel(town(call).Building.Buildings.at(BuildingKind::HOUSING), firstGoldLevel);
    });
    tour.tap("Housing");
    tour.tap("Levels");
    tour.picture("paid-in-gold");
    tour.close();
}

void visit(Tour& tour) {
    visitUpgradePanel(tour);
    visitPowerUp(tour);
    tour.visit("stripInfo", "info-from-strip");
    visitGoldLevel(tour);
}

void arrangeLateGame(Call& call) {
    for (BuildingData& building : town(call).Building.Buildings) setBuildingLevel(building, 28);
    for (const int resource : {Resource::IRON, Resource::WOOD, Resource::FOOD}) {
        grantResource(call, resource, 23'456.78f);
    }
}

} // namespace

Area cityArea() {
    return {.name = "city", .visit = visit, .arrangeLateGame = arrangeLateGame};
}

} // namespace orvanta
