// What the picker does with the card that was chosen.

#include "city/buildings.h"
#include "city/defense.h"
#include "collection/blend.h"
#include "collection/inventory.h"
#include "collection/ozmars.h"
#include "collection/screens/consumibles.h"
#include "collection/screens/inventory_select.h"
#include "collection/screens/ozmars_menu.h"
#include "engine/lookup.h"
#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "missions/screens/daily_mission_launch.h"
#include "missions/screens/mission_launch.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {
namespace {

// Lets the lock code treat Ozmars and heroes alike: when the item arrived, and whether its lock
// was already shortened.
struct Arrival {
    Instant received;
    bool reduced = false;
};

// Ozmars are searched before heroes, and the first match wins. An id found in neither gives a
// default Instant and a lock that counts as not shortened.
Arrival arrivalOf(const Inventory& inventory, const std::string& id) {
    if (const auto* ozmar = inventory.findOzmar(id)) return {ozmar->ReceivedTime, ozmar->ReducedTimeReceived};
    if (const auto* hero = inventory.findHero(id)) return {hero->ReceivedTime, hero->ReducedTimeReceived};
    return {};
}

} // namespace

void InventorySelect::closeAfterPick(int returnTo) {
    // The player may have left while a call was being retried; closing then would hit another menu.
    if (!activeInHierarchy() || blendMenu) return;
    // leave() records where to return to, so it runs before the menu is closed.
    leave(returnTo);
    get<MenuActive>().Close();
}

// The strings are taken by value because the coroutine can outlive the tap that started it, and
// references into the card's action could dangle once it is suspended. Both refusals leave the
// picker open for another choice.
Task<> InventorySelect::ozmarSelected(std::string nameSelected, std::string IdSelected,
                                      std::string raritySelected, std::string levelSelected) {
    log().info("Ozmar id selected: {}", IdSelected);
    auto& ozmars = get<Ozmars>();
    if (indexOf(ozmars.GameOzmarsData.IDSelected, IdSelected) >= 0) {
        log().info("already taken");
        get<ErrorMenu>().open("Ozmar", "Ozmar is already chosed");
        co_return;
    }
    if (valueAt(ozmars.quantityOzmars, ozmarKindOf(nameSelected)) >= mostOzmarsOfAKind) {
        log().info("more than two");
        get<ErrorMenu>().open("Ozmar", "There are already two chosen ozmars of the same type");
        co_return;
    }
    // The slot is filled in a copy, so a call that fails leaves the present selection as it was
    // here.
    OzmarsSelectedData slots = ozmars.GameOzmarsData;
    fillSlot(slots, get<OzmarsMenu>().slotOzmarsSelected,
             {nameSelected, IdSelected, raritySelected, levelSelected});
    const bool placed = co_await ozmars.selectOzmar(slots);
    if (placed) closeAfterPick(OZMARS);
}

// Keeps a copy of the Ozmar and the price for its rarity. ozmarBuilding() works from these two
// when the player accepts.
void InventorySelect::showCostOzmarBuilding(const OzmarsInv& OzmarData) {
    currentOzmarBuilding = OzmarData;
    costOzmarBuilding = rarityTraits(OzmarData.OzmarsRarity).powerUpCost;
    textCostOzmarBuilding.setNumber(costOzmarBuilding);
    showOzmarBuildingCost.show();
}

Task<> InventorySelect::ozmarBuilding() {
    closeCostOzmarBuilding();
    if (!get<Resources>().canAfford(costOzmarBuilding)) {
        get<ErrorMenu>().open("Set Ozmar Building", "Not enough gold");
        co_return;
    }
    // parseInt() gives an optional, and an empty one is unequal to any number, so a status that
    // cannot be read counts as set.
    if (parseInt(currentOzmarBuilding.OzmarsStatus) != OzmarStatus::STATUS_NONE) {
        get<ErrorMenu>().open("Building PowerUp", "Ozmar is currently set");
        co_return;
    }
    const bool placed = co_await get<Buildings>().SetOzmarBuilding(
        currentOzmarBuilding.OzmarsID, get<menuManagement>().currentBuildingSelected);
    if (placed) closeAfterPick(OZMARS);
}

bool InventorySelect::chooseHero(HeroSelection& target, const std::string& heroName, const std::string& id,
                                 const std::string& rarity, const std::string& level) {
    if (get<Inventory>().isAway(id)) {
        get<ErrorMenu>().open("Heroe", "Heroe is currently in a mission");
        return false;
    }
    // A level that cannot be read counts as 0 and does not stop the pick.
    const int reached = parseInt(level).value_or(0);
    // Assigning through the base reference replaces the HeroSelection part alone. The other
    // members of the quest, mission or defense object keep their values.
    target = {.currentHeroeIdSelected = id,
              .currentHeroeNameSelected = heroName,
              .currentHeroeRaritySelected = rarity,
              .currentHeroeLevelSelected = reached,
              .currentHeroeSizeSelected =
                  armySize(rarity, reached, get<Bonus>().total(Bonus::ArmySizeBonus))};
    // The string arguments may belong to the tapped card's own action, and closing discards the
    // cards, so they must not be read after this.
    closeAfterPick(HEROES);
    return true;
}

void InventorySelect::heroeSelected(const std::string& nameSelected, const std::string& IdSelected,
                                    const std::string& raritySelected, const std::string& levelSelected) {
    // The cast gives both branches one common type, without which the conditional would not
    // compile.
    HeroSelection& target = isDaily ? static_cast<HeroSelection&>(get<DailyQuest>()) : get<Missions>();
    // isDaily is read again after the pick has closed the screen, so leave() must not reset it. A
    // refused hero returns here and the army stays as it is.
    if (!chooseHero(target, nameSelected, IdSelected, raritySelected, levelSelected)) return;
    // The screen that waits for the hero starts its army afresh, for the new hero to lead.
    ArmyScreen& waiting =
        isDaily ? static_cast<ArmyScreen&>(dailyMissionLaunch(scene(), get<DailyQuest>().questId))
                : get<MissionLaunch>();
    waiting.clearTroops();
}

// The result of chooseHero() is not needed: the player has been told of a refusal, and no army is
// started afresh here.
void InventorySelect::defenseSelected(const std::string& nameSelected, const std::string& IdSelected,
                                      const std::string& raritySelected, const std::string& levelSelected) {
    chooseHero(get<Defense>(), nameSelected, IdSelected, raritySelected, levelSelected);
}

// The picker closes before the item is used, so the id is held by value. Closing leaves indexObj
// alone, and it still names the item afterwards.
Task<> InventorySelect::expSelected(std::string idNft, int type) {
    closeAfterPick(EXP_MENU);
    co_await get<Consumibles>().useExp(std::to_string(indexObj), idNft, type);
}

// Expects idNFT to be set already, since drawReductionOffer() looks the item up by it. The price
// is kept in costGold for reduceTimeReceived() to check.
void InventorySelect::showReduceTime(const std::string& rarity) {
    costGold = rarityTraits(rarity).lockReductionCost;
    costGoldReduceTime.setNumber(costGold);
    drawReductionOffer();
    ReduceTimeReceivedPanel.show();
}

void InventorySelect::drawReductionOffer() {
    const auto [received, reduced] = arrivalOf(get<Inventory>(), idNFT);
    reduceTimeButton.setRefusal(reduced ? "Already shortened" : "");
    const auto card = std::ranges::find(cards(), idNFT, &InventoryCard::assetId);
    // The card can be gone by the time a call returns, for instance after a change of tab. The
    // button is then up to date and there is no lock to redraw.
    if (card == cards().end()) return;
    card->lockEnd = receiveLockEnd(received, reduced);
    card->showLock(now());
}

Task<> InventorySelect::reduceTimeReceived() {
    // A second tap while the first call is awaited does nothing.
    if (reductionInFlight_) co_return;
    if (!get<Resources>().canAfford(costGold)) {
        get<ErrorMenu>().open("Reduce Time Inv.", "Not enough gold");
        co_return;
    }
    // Raised after the gold check and before the first await, so no other tap can slip in between.
    // It stays in scope until the balance has been fetched.
    const RaisedFlag inFlight{reductionInFlight_};
    co_await get<Inventory>().ReduceTimeReceived(idNFT, currentMenuInventory);
    // The outcome is not looked at here. The offer is redrawn from what the inventory now says,
    // which fits success and failure alike.
    drawReductionOffer();
    co_await get<Resources>().getPlayerBalance();
}

void InventorySelect::blendSelect(const std::string& id) {
    log().info("count: {}", (totalObjectsOzmars.size() + 1) / 2);
    auto& picks = get<Blend>().blendIDSelected;
    // Picks are packed from the front, and the count is also the next free index: with one pick,
    // the new id goes to index 1 and the count becomes 2. A full blend or a repeated id changes
    // nothing.
    if (countCurrentSelectedBlend < blendSize && indexOf(picks, id) < 0)
        picks.at(countCurrentSelectedBlend++) = id;
    lastInventory = currentMenuInventory;
    discardCards();
}

void InventorySelect::blendDelete(int position) {
    auto& picks = get<Blend>().blendIDSelected;
    if (valueAt(picks, position, Blend::noPick) != Blend::noPick) {
        std::shift_left(picks.begin() + position, picks.end(), 1);
        // The shift closes the gap but leaves the last element stale, so it is emptied by hand.
        // Deleting position 1 of A, B, C gives A, C and a count of 2.
        picks.back() = Blend::noPick;
        --countCurrentSelectedBlend;
    }
    lastInventory = currentMenuInventory;
    discardCards();
}

void InventorySelect::clearBlendPicks() {
    get<Blend>().blendIDSelected.fill(Blend::noPick);
    countCurrentSelectedBlend = 0;
    discardCards();
}

// Neither leave() nor openFor() clears blendMenu, so a blend has to end here before the picker
// serves another use.
void InventorySelect::closeBlend() {
    blendMenu = false;
    clearFilters();
    clearBlendPicks();
}

} // namespace orvanta
