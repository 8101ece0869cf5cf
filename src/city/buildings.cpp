/*
 * Keeps the signs over the town up to date and sends the building requests. Each update counts the
 * running upgrades, then refreshes every sign from GameBuildingsData, and reports an upgrade to
 * the back end once its countdown has run out. A player's upgrade is first checked against the
 * local rules, with figures gathered from resources, bonuses and premium features, and is sent
 * only if nothing speaks against it. The requests change no building here themselves; they go
 * through callForSnapshot and return whether one came.
 */
#include "city/buildings.h"

#include "city/city_functions.h"
#include "collection/collection_functions.h"
#include "economy/premium_features.h"
#include "engine/lookup.h"
#include "session/bonus.h"
#include "session/cloud_api.h"
#include "session/menu_active.h"
#include "session/menu_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

Buildings::Buildings(Node& parent) : Component(parent, "Buildings") {
    for (int kind = 0; kind < TOTAL_BUILDINGS; ++kind)
        signs[kind].buildingText.setText(buildingFacts[kind].buildingText);
}

const BuildingData* Buildings::building(int kind) const {
    // The bound turns NONE away, and also any entries that a snapshot might hold beyond the nine
    // kinds.
    return kind < TOTAL_BUILDINGS ? elementAt(GameBuildingsData.Buildings, kind) : nullptr;
}

int Buildings::level(int kind) const {
    const BuildingData* data = building(kind);
    return data ? data->BuildingLevel : 0;
}

void Buildings::update() {
    quantityBuildingsUpgrading = countRunningUpgrades(GameBuildingsData, now());
    for (int kind = 0; kind < TOTAL_BUILDINGS; ++kind) {
        const BuildingData* data = building(kind);
        if (!data) continue;
        signs[kind].levelsBuildingText.setNumber(data->BuildingLevel);
        buildingsCounter(kind, *data);
    }
}

void Buildings::buildingsCounter(int kind, const BuildingData& data) {
    if (data.UpgradingBuilding && data.CurrentTimeToFinish <= now()) {
        // This branch is taken on every update until new data clears the flag, so the request goes
        // through reports_, keyed by kind, and is not sent directly. The sign keeps its last state
        // meanwhile.
        reports_.report(kind, [this, kind] { return reportFinished(kind); });
        return;
    }
    Sign& sign = signs[kind];
    const int seconds = data.UpgradingBuilding ? secondsBetween(now(), data.CurrentTimeToFinish) : 0;
    sign.timerObject.setActive(data.UpgradingBuilding);
    // With 150 of 600 seconds left the slider stands at 0.25. The lower bound of 1 prevents a
    // division by zero when TimeBuilding is 0.
    sign.timerSlider.setValue(static_cast<float>(seconds) /
                              static_cast<float>(std::max(data.TimeBuilding, 1)));
    sign.timeValue.setText(data.UpgradingBuilding ? convertToHHMMSS(seconds) : "");
}

Task<> Buildings::reportFinished(int kind) {
    co_await UpgradeFinishedCode(kind);
}

Task<> Buildings::UpgradeBuilding() {
    const int kind = get<menuManagement>().currentBuildingSelected;
    // The flag stops a second press from sending another request while the first is still waiting.
    if (!building(kind) || upgradeInFlight_) co_return;
    if (const auto refusal = upgradeRefusal(situationOf(kind, *building(kind))); !refusal.empty()) {
        get<ErrorMenu>().open("Upgrade", refusal);
        co_return;
    }
    // Raised before the first suspension, and lowered when the coroutine ends, even by an
    // exception.
    const RaisedFlag inFlight{upgradeInFlight_};
    const bool started = co_await SetUpgradeCode(kind);
    // Without a snapshot the menu stays open, so the player can try again.
    if (started) get<MenuActive>().Close();
}

UpgradeSituation Buildings::situationOf(int kind, const BuildingData& data) const {
    const auto& resources = get<Resources>();
    return {.level = data.BuildingLevel,
            .cityHallLevel = level(CITY),
            .upgradesRunning = quantityBuildingsUpgrading,
            .premium = premiumRuns(get<PremiumFeatures>().premiumFeaturesData, PremiumKind::BUILDINGS),
            .cost = upgradeCost(kind, data, get<Bonus>().GameBonusData),
            .wood = resources.amount(Resource::WOOD),
            .iron = resources.amount(Resource::IRON),
            .balance = resources.currentPlayerBalance.Balance};
}

Task<bool> Buildings::SetUpgradeCode(int upgradeBType) {
    return get<CloudApi>().callForSnapshot<remote::SetUpgradeBuilding>(upgradeBType);
}

Task<bool> Buildings::UpgradeFinishedCode(int upgradeBType) {
    // A timer sends it: the player goes on playing meanwhile.
    return get<CloudApi>().callForSnapshot<remote::UpgradeFinishedBuilding>(
        upgradeBType, UpdateOptions{.loadingScreen = false});
}

Task<bool> Buildings::ReduceCostBuildingCode(int buildingType) {
    return get<CloudApi>().callForSnapshot<remote::BuildingReduceCost>(buildingType);
}

Task<bool> Buildings::ReduceTimeBuildingCode(int buildingType) {
    return get<CloudApi>().callForSnapshot<remote::BuildingReduceTime>(buildingType);
}

Task<bool> Buildings::SetOzmarBuilding(std::string ozmarID, int buildingType) {
    const PowerUpBuilding powerUp{std::move(ozmarID), buildingType};
    return get<CloudApi>().callForSnapshot<remote::SetOzmarBuilding>(powerUp);
}

Task<bool> Buildings::RemoveOzmarBuilding(std::string ozmarID, int buildingType) {
    const PowerUpBuilding powerUp{std::move(ozmarID), buildingType};
    return get<CloudApi>().callForSnapshot<remote::RemoveOzmarBuilding>(powerUp);
}

} // namespace orvanta
