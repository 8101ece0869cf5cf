#pragma once

#include "city/screens/building_panel.h"

namespace orvanta {

/// The selected building's panel: description, levels and Ozmar power-up, the price of the next upgrade,
/// and the offers to halve its time or cost for gold.
class BuildingUpgrade : public BuildingPanel {
public:
    enum Tab : int { DESCRIPTION, LEVELS, POWER_UP, TAB_COUNT };

    explicit BuildingUpgrade(Node& parent);

    void changeMenu(int typeMenu) { currentMenu = typeMenu; }

    void showReduceTimeMenu();
    void closeReduceTimeMenu() { spendGoldReduceTime.hide(); }
    Task<> reduceTimeDuration();
    void showReduceCostMenu();
    void closeReduceCostMenu() { spendGoldReduceCost.hide(); }
    Task<> reduceCostDuration();

    void selectOzmar();
    void showConfirmRemove() { ShowConfirmRemove.show(); }
    void closeConfirmRemove() { ShowConfirmRemove.hide(); }
    Task<> removeOzmar();
    void showInfo();

    /// The power-up bonus of the building drawn last.
    int finalBonus = 0;
    /// Stays as it is when the panel closes.
    int currentMenu = DESCRIPTION;
    /// The price of the offer opened last.
    int goldValue = 0;

    Label Title{this, "Title"};
    List<Panel> FocusObj{this, "FocusObj", TAB_COUNT};
    Panel DescriptionObj{this, "DescriptionObj"};
    Label Description{this, "Description"};
    Panel LevelsObj{this, "LevelsObj"};

    Panel PowerUpObj{this, "PowerUpObj"};
    List<Label> PowerUp_Bonus{this, "PowerUp_Bonus", 3};
    Label PowerUp_TimeOzmar{this, "PowerUp_TimeOzmar"};
    Panel PowerUp_ButtonClose{this, "PowerUp_ButtonClose"};
    Panel PowerUp_AddOzmar{this, "PowerUp_AddOzmar"};
    /// The link to the rules; hidden when no documentation site is set.
    Panel PowerUp_Info{this, "PowerUp_Info"};
    Image ozmarsImage{this, "ozmarsImage"};
    Panel ShowConfirmRemove{this, "ShowConfirmRemove", hidden};

    Image imageResource_1{this, "imageResource_1"};
    Label CostWood{this, "CostWood"};
    Image imageResource_2{this, "imageResource_2"};
    Label CostIron{this, "CostIron"};
    Label DurationUpgrade{this, "DurationUpgrade"};
    Button upgradeButton{this, "upgradeButton"};

    Panel ReduceTimeButton{this, "ReduceTimeButton"};
    Panel spendGoldReduceTime{this, "spendGoldReduceTime", hidden};
    Label ReduceTimeText{this, "ReduceTimeText"};
    Panel ReduceCostButton{this, "ReduceCostButton"};
    Panel spendGoldReduceCost{this, "spendGoldReduceCost", hidden};
    Label ReduceCostText{this, "ReduceCostText"};

private:
    void update() override;
    void drawPowerUp(const BuildingData& building);
    void drawNextUpgrade(const BuildingData& building);
    void openOffer(Panel& offer, Label& priceLabel, int (*price)(const BuildingData&, const BonusData&));
    /// Closes the offer and tells the player when not.
    bool canAffordOffer(Panel& offer, std::string_view header);
};

} // namespace orvanta
