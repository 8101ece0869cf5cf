#pragma once

#include "collection/blend_rules.h"
#include "collection/screens/inventory_card.h"
#include "engine/component.h"

namespace orvanta {

struct HeroSelection;

/// What the picker is opened for. Each sets the mode flags and the tab together.
enum class PickFor {
    Browsing,
    OzmarSlot,
    BuildingPowerUp,
    MissionHero,
    DailyQuestHero,
    WallHero,
    Experience,
    Blend
};

/// The one screen for browsing and picking Ozmars and heroes. Whoever opens it says what for, and navigation
/// finds the way back by the mode. A blend opens no menu: it shows the cards in the spell book.
class InventorySelect : public Component, public InventoryTab {
public:
    explicit InventorySelect(Node& parent);

    /// Sets the mode of a use and its tab, and opens the menu. Browsing keeps the tab it was left on; a blend
    /// shows `blendTab` and opens nothing.
    void openFor(PickFor use, int blendTab = OZMARS);
    /// A daily quest's screen is done with its hero, so that the next hero pick leads a mission.
    void endDailyQuestPick() { isDaily = false; }

    void OzmarsButton() { changeTab(OZMARS); }
    void HeroesButton() { changeTab(HEROES); }
    void openRarityDropdown() { rarityDropdown.show(); }
    void closeRarityDropdown() { rarityDropdown.hide(); }
    void openTypeDropdown();
    void closeTypeDropdown();
    void setRarity(int rarity);
    void setTypeOzmars(int type) { setType(OZMARS, type); }
    void setTypeHeroes(int type) { setType(HEROES, type); }
    /// Prepares the way back; navigation does the closing.
    void closeButton();

    /// Those of the current tab.
    List<InventoryCard>& cards();

    // What a tap on a card does. These are in inventory_picks.cpp.
    Task<> ozmarSelected(std::string nameSelected, std::string IdSelected, std::string raritySelected,
                         std::string levelSelected);
    void heroeSelected(const std::string& nameSelected, const std::string& IdSelected,
                       const std::string& raritySelected, const std::string& levelSelected);
    void defenseSelected(const std::string& nameSelected, const std::string& IdSelected,
                         const std::string& raritySelected, const std::string& levelSelected);
    Task<> expSelected(std::string idNft, int type);

    void showCostOzmarBuilding(const OzmarsInv& OzmarData);
    void closeCostOzmarBuilding() { showOzmarBuildingCost.hide(); }
    Task<> ozmarBuilding();

    /// Offers to shorten the lock of `idNFT`.
    void showReduceTime(const std::string& rarity);
    Task<> reduceTimeReceived();

    void blendSelect(const std::string& id);
    void blendDelete(int position);
    void clearBlendPicks();
    void closeBlend();

    int currentMenuInventory = OZMARS;
    /// The tab that the cards were built for; 0 has them built again.
    int lastMenuInventory = 0;
    /// The tab that the picker was left from, or 0 to return to the town.
    int lastInventory = 0;

    // The mode, set by `openFor`. Just browsing; with no mode at all, a pick fills an Ozmar slot or leads a
    // mission.
    bool generalMenu = true;
    bool blendMenu = false;
    bool ozmarBuildingMenu = false;
    bool defenseMenu = false;
    bool expMenu = false;
    bool isDaily = false;

    /// The position of the experience item that looks for its target.
    int indexObj = 0;

    // Kinds and rarities count from 1 here; 0 lets all through.
    int typeFilter = 0;
    int rarityFilter = 0;

    int typeBlendMenu = 0;
    int rarityBlendMenu = 0;
    int costBlend = 0;
    int countCurrentSelectedBlend = 0;

    // The two offers, as they were last opened.
    OzmarsInv currentOzmarBuilding;
    int costOzmarBuilding = 0;
    std::string idNFT;
    int costGold = 0;

    Label title{this, "title"};
    /// Says what a tap on a card is for.
    Label purpose{this, "purpose"};
    Panel ozmarTab{this, "ozmarTab"};
    Panel heroTab{this, "heroTab"};
    Panel ozmarsSeparator{this, "ozmarsSeparator"};
    Panel heroSeparator{this, "heroSeparator", hidden};
    Label rarityChoice{this, "rarityChoice"};
    Label typeChoice{this, "typeChoice"};
    // Each holds a caption for every value of its filter. One that is empty is not on offer.
    List<Label> rarityDropdown{this, "rarityDropdown"};
    List<Label> typeDropdownOzmars{this, "typeDropdownOzmars"};
    List<Label> typeDropdownHeroes{this, "typeDropdownHeroes"};
    List<InventoryCard> totalObjectsOzmars{this, "totalObjectsOzmars"};
    List<InventoryCard> totalObjectsHeroes{this, "totalObjectsHeroes"};
    /// Says what would fill an empty list.
    Label emptyNote{this, "emptyNote"};

    Panel showOzmarBuildingCost{this, "showOzmarBuildingCost", hidden};
    Label textCostOzmarBuilding{this, "textCostOzmarBuilding"};
    Panel ReduceTimeReceivedPanel{this, "ReduceTimeReceivedPanel", hidden};
    Label costGoldReduceTime{this, "costGoldReduceTime"};
    Button reduceTimeButton{this, "reduceTimeButton"};

private:
    void onShown() override;
    void update() override;

    void changeTab(int tab);
    void setType(int tab, int type);
    void clearFilters() { typeFilter = rarityFilter = 0; }
    /// Empty when all are let through.
    std::string_view wantedKind() const;
    std::string_view wantedRarity() const;
    bool listed(std::string_view kind, std::string_view rarity, const std::string& id, bool busy) const;

    /// Builds the cards if they are out of date, and counts their locks down.
    void refreshCards();
    void discardCards();
    void drawTabs();
    std::string_view purposeText() const;
    std::string_view emptyText() const;
    void buildOzmarCards();
    void buildHeroCards();
    void addLock(InventoryCard& card, Instant end);
    void setAction(InventoryCard& card, std::function<void()> action, bool busy);
    std::function<void()> actionFor(const OzmarsInv& ozmar);
    std::function<void()> actionFor(const Heroes& hero);

    /// Ends a use of the picker, so that nothing of it shows in the next.
    void leave(int returnTo);
    void closeAfterPick(int returnTo);
    /// False, and the player is told, when the hero is away.
    bool chooseHero(HeroSelection& target, const std::string& heroName, const std::string& id,
                    const std::string& rarity, const std::string& level);
    void drawReductionOffer();

    SecondTicker lockTicker_;
    bool reductionInFlight_ = false;
};

} // namespace orvanta
