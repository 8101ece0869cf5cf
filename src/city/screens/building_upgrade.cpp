/*
 * Draws the selected building's panel and turns the player's choices into calls on Buildings. On
 * update the building's record is fetched, finalBonus is stored, and the draw methods fill in the
 * power-up and the next upgrade from that record. A gold offer takes two steps: openOffer fixes
 * goldValue and shows it, then reduceTimeDuration or reduceCostDuration checks that same value and
 * awaits the purchase. Both offers share goldValue, so it belongs to whichever was opened last.
 * Choosing or removing an Ozmar stops early while powerUpLocked holds.
 */
#include "city/screens/building_upgrade.h"

#include "city/buildings.h"
#include "collection/inventory_rules.h"
#include "collection/screens/inventory_select.h"
#include "engine/device.h"
#include "engine/lookup.h"
#include "services/settings.h"
#include "session/bonus.h"
#include "session/documentation_rules.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

BuildingUpgrade::BuildingUpgrade(Node& parent) : BuildingPanel(parent, "BuildingUpgrade") {
    expose("changeMenu", &BuildingUpgrade::changeMenu);
    expose("showReduceTimeMenu", &BuildingUpgrade::showReduceTimeMenu);
    expose("closeReduceTimeMenu", &BuildingUpgrade::closeReduceTimeMenu);
    expose("reduceTimeDuration", &BuildingUpgrade::reduceTimeDuration);
    expose("showReduceCostMenu", &BuildingUpgrade::showReduceCostMenu);
    expose("closeReduceCostMenu", &BuildingUpgrade::closeReduceCostMenu);
    expose("reduceCostDuration", &BuildingUpgrade::reduceCostDuration);
    expose("selectOzmar", &BuildingUpgrade::selectOzmar);
    expose("showConfirmRemove", &BuildingUpgrade::showConfirmRemove);
    expose("closeConfirmRemove", &BuildingUpgrade::closeConfirmRemove);
    expose("removeOzmar", &BuildingUpgrade::removeOzmar);
    expose("showInfo", &BuildingUpgrade::showInfo);
    upgradeButton.onClick = [this] { run(get<Buildings>().UpgradeBuilding()); };
}

void BuildingUpgrade::update() {
    const BuildingData* building = selectedBuilding();
    // With no building selected, the labels keep what was drawn last.
    if (!building) return;
    // Has to come before drawPowerUp, which reads finalBonus instead of working it out again.
    finalBonus = powerUpBonus(selectedKind(), *building);

    Title.setText(buildingFacts[selectedKind()].buildingText);
    FocusObj.showOnly(currentMenu);
    DescriptionObj.setActive(currentMenu == DESCRIPTION);
    LevelsObj.setActive(currentMenu == LEVELS);
    PowerUpObj.setActive(currentMenu == POWER_UP);

    Description.setText(buildingFacts[selectedKind()].ShortDescription);
    drawLevels(*building, LevelTable::UpgradePanel);
    drawPowerUp(*building);
    drawNextUpgrade(*building);
}

void BuildingUpgrade::drawPowerUp(const BuildingData& building) {
    const OzmarsSelectedBuilding& ozmar = building.OzmarSelectedBuilding;
    const bool assigned = hasOzmar(building);
    const bool locked = assigned && powerUpLocked(building, now());
    // In the order of the PowerUp_Bonus labels. The same percentage applies to all three effects;
    // the last one's wording depends on the kind of building.
    const std::array<std::string_view, 3> effects{"Time Reduction", "Cost Reduction",
                                                  buildingFacts[selectedKind()].BenefitDescription};
    for (int effect = 0; effect < PowerUp_Bonus.size(); ++effect) {
        PowerUp_Bonus[effect].setText(assigned ? fmt::format("{}% {}", finalBonus, effects[effect]) : "");
    }
    ozmarsImage.setPicture(assigned ? valueAt(ozmarKinds, ozmar.TypeSelected).picture : "");
    PowerUp_AddOzmar.setActive(!assigned);
    PowerUp_ButtonClose.setActive(assigned && !locked);
    // Counts down to the moment when the Ozmar may be removed: one chosen an hour ago shows
    // powerUpLock less an hour. Once the lock has run out the text is blank and the remove button
    // appears.
    PowerUp_TimeOzmar.setText(
        locked ? convertToHHMMSS(secondsBetween(now(), ozmar.TimeSelected + powerUpLock)) : "");
    PowerUp_Info.setActive(!get<Settings>().documentationAddress.empty());
}

void BuildingUpgrade::drawNextUpgrade(const BuildingData& building) {
    const BonusData& bonus = get<Bonus>().GameBonusData;
    const UpgradeCost cost = upgradeCost(selectedKind(), building, bonus);
    // The current level decides, not the one being built: a building standing exactly at
    // firstGoldLevel already pays gold for its next upgrade. Gold takes over the first cost slot,
    // and the second is blanked so that no iron price is left from an earlier draw.
    const bool forGold = building.BuildingLevel >= firstGoldLevel;
    imageResource_1.setPicture(forGold ? "resource/gold" : "resource/wood");
    CostWood.setNumber(forGold ? cost.gold : cost.wood);
    imageResource_2.setPicture(forGold ? "" : "resource/iron");
    CostIron.setText(forGold ? "" : std::to_string(cost.iron));
    DurationUpgrade.setText(convertToHHMMSS(upgradeSeconds(selectedKind(), building, bonus)));

    upgradeButton.setRefusal(building.UpgradingBuilding ? "Upgrade already in progress" : "");
    // The two reductions are tracked apart, so using one leaves the other on offer.
    ReduceTimeButton.setActive(reductionsOffered(building) && !building.BuildingReducedTime);
    ReduceCostButton.setActive(reductionsOffered(building) && !building.BuildingReducedCost);
}

void BuildingUpgrade::showReduceTimeMenu() {
    openOffer(spendGoldReduceTime, ReduceTimeText, reduceTimePrice);
}

void BuildingUpgrade::showReduceCostMenu() {
    openOffer(spendGoldReduceCost, ReduceCostText, reduceCostPrice);
}

// Takes the price function as a parameter so that both offers follow one path. The price is
// computed once, on opening, and later checks use the figure that the player was shown.
void BuildingUpgrade::openOffer(Panel& offer, Label& priceLabel,
                                int (*price)(const BuildingData&, const BonusData&)) {
    if (!selectedBuilding()) return;
    goldValue = price(*selectedBuilding(), get<Bonus>().GameBonusData);
    priceLabel.setNumber(goldValue);
    offer.show();
}

// Compares against the stored goldValue, so openOffer must have run for this offer first.
bool BuildingUpgrade::canAffordOffer(Panel& offer, std::string_view header) {
    if (get<Resources>().canAfford(goldValue)) return true;
    get<ErrorMenu>().open(header, "Not enough gold");
    offer.hide();
    return false;
}

Task<> BuildingUpgrade::reduceTimeDuration() {
    if (!canAffordOffer(spendGoldReduceTime, "Reduce Time")) co_return;
    const bool bought = co_await get<Buildings>().ReduceTimeBuildingCode(selectedKind());
    // A purchase that does not go through leaves the offer open, so the player can try again.
    if (bought) spendGoldReduceTime.hide();
}

Task<> BuildingUpgrade::reduceCostDuration() {
    if (!canAffordOffer(spendGoldReduceCost, "Reduce Cost")) co_return;
    const bool bought = co_await get<Buildings>().ReduceCostBuildingCode(selectedKind());
    if (bought) spendGoldReduceCost.hide();
}

void BuildingUpgrade::selectOzmar() {
    // The lock depends on the clock, so it is tested again at the click instead of relying on what
    // the last update drew.
    if (!selectedBuilding() || powerUpLocked(*selectedBuilding(), now())) return;
    get<InventorySelect>().openFor(PickFor::BuildingPowerUp);
}

Task<> BuildingUpgrade::removeOzmar() {
    if (!selectedBuilding() || powerUpLocked(*selectedBuilding(), now())) co_return;
    // Copied into the coroutine's own frame, so the id stays valid across the await even if the
    // building's record changes meanwhile.
    const std::string ozmarID = selectedBuilding()->OzmarSelectedBuilding.IDSelected;
    const bool removed = co_await get<Buildings>().RemoveOzmarBuilding(ozmarID, selectedKind());
    if (removed) ShowConfirmRemove.hide();
}

void BuildingUpgrade::showInfo() {
    // The page is a string_view, which cannot be appended to a std::string with + directly, hence
    // the conversion.
    get<ErrorMenu>().openPage("Building power-ups", get<Settings>().documentationAddress +
                                                        std::string(DocumentationPage::powerUps));
}

} // namespace orvanta
