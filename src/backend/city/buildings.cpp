/*
 * Takes a building's upgrade from its payment to its new level, sells the two reductions and adds
 * up the bonuses that buildings give. An upgrade needs two calls: startUpgrade takes the payment
 * and sets the finishing time, and finishUpgrade raises the level once that time has come. The
 * price of the next upgrade is stored in the building, so a change of level has to be followed by
 * priceNextUpgrade.
 */
#include "backend/city/buildings.h"

#include "backend/balance.h"
#include "backend/city/endpoints.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/city_functions.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

int kindArgument(Call& call, Parameter<Digits> argument) {
    return call.argument(argument, 0, BuildingKind::TOTAL_BUILDINGS - 1);
}

BuildingData& buildingOf(Call& call, int kind) {
    return town(call).Building.Buildings.at(kind);
}

// Reads the level, so the new one must be set first. It also clears both reduction flags, since
// the amounts it writes are full ones.
void priceNextUpgrade(BuildingData& building) {
    using namespace balance::city;
    const auto level = static_cast<float>(building.BuildingLevel);
    // Level 1 costs firstUpgradeCost alone, and level 3 adds two steps of upgradeCostPerLevel.
    building.CurrentRequiredRess = firstUpgradeCost + upgradeCostPerLevel * (building.BuildingLevel - 1);
    building.TimeBuilding = saturate(firstUpgradeSeconds * power(level, upgradeTimeExponent));
    building.BuildingReducedTime = false;
    building.BuildingReducedCost = false;
}

TotalPlayerDataJson startUpgrade(Call& call) {
    const int kind = kindArgument(call, remote::SetUpgradeBuilding::argument);
    const TotalPlayerDataJson& state = town(call);
    BuildingData& building = buildingOf(call, kind);
    // Worked out once, so that the amounts checked below are the very amounts taken.
    const UpgradeCost cost = upgradeCost(kind, building, state.Bonus);
    const auto refusal =
        upgradeRefusal({.level = building.BuildingLevel,
                        .cityHallLevel = buildingOf(call, BuildingKind::CITY).BuildingLevel,
                        .upgradesRunning = countRunningUpgrades(state.Building, call.now()),
                        .premium = premiumRuns(state.PremiumFeatures, PremiumKind::BUILDINGS),
                        .cost = cost,
                        .wood = state.Resources.ResourcesValue.at(Resource::WOOD),
                        .iron = state.Resources.ResourcesValue.at(Resource::IRON),
                        .balance = call.gold()});
    // An empty text means that the rules allow the upgrade; any other text is the message for the
    // player.
    require(refusal.empty(), refusal);
    require(!building.UpgradingBuilding, "This building is being upgraded already.");

    // If a later step refuses, the resources spent here are not lost, because a refused call keeps
    // nothing.
    spendResource(call, Resource::WOOD, static_cast<float>(cost.wood));
    spendResource(call, Resource::IRON, static_cast<float>(cost.iron));
    call.charge(hundredths(cost.gold), "building upgrade");
    building.UpgradingBuilding = true;
    // The duration is worked out with the bonuses of this moment and stored as a point in time.
    building.CurrentTimeToFinish =
        call.now() + std::chrono::seconds{upgradeSeconds(kind, building, state.Bonus)};
    return snapshotOf(call);
}

TotalPlayerDataJson finishUpgrade(Call& call) {
    BuildingData& building = buildingOf(call, kindArgument(call, remote::UpgradeFinishedBuilding::argument));
    // A call that comes too early, or a second time, is not refused: it changes nothing and gets
    // the present state. Clearing the flag is what stops a repeated call from adding another
    // level.
    if (building.UpgradingBuilding && building.CurrentTimeToFinish <= call.now()) {
        building.UpgradingBuilding = false;
        ++building.BuildingLevel;
        priceNextUpgrade(building);
    }
    return snapshotOf(call);
}

/// One of the two offers that halve something about a building's next upgrade.
struct Reduction {
    std::string_view name;
    // Pointers to members let one body serve both offers: each names the amount it lowers and the
    // flag that records the purchase.
    int BuildingData::* amount;
    bool BuildingData::* bought;
    int (*price)(const BuildingData&, const BonusData&);

    TotalPlayerDataJson operator()(Call& call) const {
        BuildingData& building = buildingOf(call, kindArgument(call, remote::buildingArgument));
        require(reductionsOffered(building) && !(building.*bought), "This reduction is not on offer.");
        // The price is read before applyTo, which changes the building that the price is worked
        // out from.
        call.charge(hundredths(price(building, town(call).Bonus)), name);
        applyTo(building);
        return snapshotOf(call);
    }

    // Kept apart from the payment so that setBuildingLevel can apply a reduction again without
    // charging for it.
    void applyTo(BuildingData& building) const {
        building.*amount = withBonus(building.*amount, -reductionPercent);
        building.*bought = true;
    }
};

constexpr Reduction timeReduction{"upgrade time reduction", &BuildingData::TimeBuilding,
                                  &BuildingData::BuildingReducedTime, reduceTimePrice};
constexpr Reduction costReduction{"upgrade cost reduction", &BuildingData::CurrentRequiredRess,
                                  &BuildingData::BuildingReducedCost, reduceCostPrice};

void addBuildingBonuses(Call& call, BonusSheet& sheet) {
    for (int kind = 0; kind < BuildingKind::TOTAL_BUILDINGS; ++kind) {
        BuildingData& building = buildingOf(call, kind);
        // The power-up's bonus is also written into the building, so building the sheet refreshes
        // the figure kept there.
        const int powerUp = building.OzmarSelectedBuilding.QuantityBonus = powerUpBonus(kind, building);
        sheet.add(buildingFacts[kind].bonusKind, levelBonus(kind, building.BuildingLevel) + powerUp);
    }
}

} // namespace

// The flags are read first because priceNextUpgrade clears them. A building that drops from level
// 5 to 4 with a cheaper upgrade bought is priced at firstUpgradeCost plus three steps, and then
// reduced again. A running upgrade is left as it is.
void setBuildingLevel(BuildingData& building, int level) {
    const bool fasterBought = building.BuildingReducedTime;
    const bool cheaperBought = building.BuildingReducedCost;
    building.BuildingLevel = level;
    priceNextUpgrade(building);
    if (fasterBought) timeReduction.applyTo(building);
    if (cheaperBought) costReduction.applyTo(building);
}

void addBuildings(Rulebook& rulebook) {
    // Gives a new town its first prices; elsewhere in this file they are set only when a level
    // changes.
    rulebook.onNewPlayer.emplace_back([](Call& call) {
        for (BuildingData& building : town(call).Building.Buildings) priceNextUpgrade(building);
    });
    rulebook.bonusSources.emplace_back(addBuildingBonuses);
    rulebook.add<remote::SetUpgradeBuilding>(startUpgrade);
    rulebook.add<remote::UpgradeFinishedBuilding>(finishUpgrade);
    rulebook.add<remote::BuildingReduceTime>(timeReduction);
    rulebook.add<remote::BuildingReduceCost>(costReduction);
}

} // namespace orvanta
