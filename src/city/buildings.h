#pragma once

#include "city/building_rules.h"
#include "engine/component.h"
#include "session/timer_report.h"

namespace orvanta {

/// The nine buildings: their shared state, their requests, and the levels and countdowns over the town.
class Buildings : public Component, public BuildingKind {
public:
    struct Sign : Panel {
        using Panel::Panel;
        Label buildingText{this, "buildingText"};
        Label levelsBuildingText{this, "levelsBuildingText"};
        Panel timerObject{this, "timerObject", hidden};
        /// The share of the upgrade that is still to come.
        Slider timerSlider{this, "timerSlider"};
        Label timeValue{this, "timeValue"};
    };

    explicit Buildings(Node& parent);

    /// Null for NONE, and for a kind that the snapshot lacks.
    const BuildingData* building(int kind) const;
    /// 0 where `building` is null.
    int level(int kind) const;

    /// Checks the rules for the selected building, and then upgrades it.
    Task<> UpgradeBuilding();

    // Each says whether the back end answered with a snapshot.
    Task<bool> SetUpgradeCode(int upgradeBType);
    Task<bool> UpgradeFinishedCode(int upgradeBType);
    Task<bool> ReduceCostBuildingCode(int buildingType);
    Task<bool> ReduceTimeBuildingCode(int buildingType);
    Task<bool> SetOzmarBuilding(std::string ozmarID, int buildingType);
    Task<bool> RemoveOzmarBuilding(std::string ozmarID, int buildingType);

    TotalBuildingsData GameBuildingsData;
    int quantityBuildingsUpgrading = 0;

    /// By kind.
    List<Sign> signs{this, "signs", TOTAL_BUILDINGS};

private:
    void update() override;
    void buildingsCounter(int kind, const BuildingData& data);
    Task<> reportFinished(int kind);
    UpgradeSituation situationOf(int kind, const BuildingData& data) const;

    TimerReports reports_{scene()};
    bool upgradeInFlight_ = false;
};

} // namespace orvanta
