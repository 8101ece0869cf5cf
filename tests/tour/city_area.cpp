#include "backend/town.h"
#include "session/rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void visitBuilding(Tour& tour) {
    tour.open("Mine", "building");
    tour.tap("Levels");
    tour.picture("building-levels");
    tour.tap("Power-up");
    tour.picture("building-power-up");
    tour.visit("Reduce time", "reduce-time");
    tour.visit("Reduce cost", "reduce-cost");
    tour.close();
    tour.visit("stripInfo", "building-info");

    tour.tap("Mine");
    tour.tap("upgrade");
    tour.picture("upgrading");
}

void visit(Tour& tour) {
    visitBuilding(tour);
}

void arrangeLateGame(Call& call) {
    TotalPlayerDataJson& city = town(call);
    for (BuildingData& building : city.Building.Buildings) building.BuildingLevel = 30;
    for (const int resource : {Resource::IRON, Resource::WOOD, Resource::FOOD}) {
        grantResource(call, resource, 1'234'567);
    }
}

} // namespace

Area cityArea() {
    return {.name = "city",
            .visit = visit,
            .arrangeLateGame = arrangeLateGame,
            .unbound = {{"Buildings.UpgradeBuilding", "The upgrade button's node calls it."}}};
}

} // namespace orvanta
