/*
 * Shows the player's Ozmars or heroes as cards and gives each card the action that the current
 * mode calls for. openFor() sets the mode flags and the tab, and update() then lets refreshCards()
 * rebuild the cards when the tab differs from the one they were built for. A change of filter or
 * of blend picks does not alter the tab, so it goes through discardCards() to force the rebuild.
 * The mode is read while the cards are built, not when one is tapped, so it must be in place by
 * then. leave() ends a use by going back to browsing without filters.
 */
#include "collection/screens/inventory_select.h"

#include "collection/blend.h"
#include "collection/inventory.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "session/menu_active.h"
#include "session/menu_id.h"

namespace orvanta {
namespace {

constexpr std::string_view allKinds = "All kinds";
constexpr std::string_view allRarities = "All rarities";

// The caption for all comes first, so entry 0 of the table stands at position 1. This matches the
// filters, which count from 1 and use 0 for no filter.
void fillDropdown(List<Label>& dropdown, std::string_view all, const auto& table) {
    dropdown.hide();
    dropdown.add().setText(all);
    for (const auto& entry : table) dropdown.add().setText(entry.name);
}

} // namespace

InventorySelect::InventorySelect(Node& parent) : Component(parent, "InventorySelect", hidden) {
    expose("OzmarsButton", &InventorySelect::OzmarsButton);
    expose("HeroesButton", &InventorySelect::HeroesButton);
    expose("openRarityDropdown", &InventorySelect::openRarityDropdown);
    expose("closeRarityDropdown", &InventorySelect::closeRarityDropdown);
    expose("openTypeDropdown", &InventorySelect::openTypeDropdown);
    expose("closeTypeDropdown", &InventorySelect::closeTypeDropdown);
    expose("setRarity", &InventorySelect::setRarity);
    expose("setTypeOzmars", &InventorySelect::setTypeOzmars);
    expose("setTypeHeroes", &InventorySelect::setTypeHeroes);
    expose("closeButton", &InventorySelect::closeButton);
    expose("closeCostOzmarBuilding", &InventorySelect::closeCostOzmarBuilding);
    expose("ozmarBuilding", &InventorySelect::ozmarBuilding);
    expose("closeReduceTime", [this] { ReduceTimeReceivedPanel.hide(); });
    expose("blendDelete", &InventorySelect::blendDelete);
    // The handler is a coroutine, so the button starts it through run().
    reduceTimeButton.onClick = [this] { run(reduceTimeReceived()); };

    fillDropdown(rarityDropdown, allRarities, rarities);
    fillDropdown(typeDropdownHeroes, allKinds, heroKinds);
    fillDropdown(typeDropdownOzmars, allKinds, ozmarKinds);
    // The caption is blanked rather than removed, so the kinds after it keep their positions and
    // their filter values. The 1 skips the caption for all kinds.
    typeDropdownOzmars[OzmarKind::HADES + 1].setText("");
}

// Makes the next update build the cards from the inventory and the mode as they are now.
void InventorySelect::onShown() {
    discardCards();
}

void InventorySelect::update() {
    const bool heroes = currentMenuInventory == HEROES;
    title.setText(generalMenu ? "My NFTs" : heroes ? "HEROES" : "OZMARS");
    purpose.setText(purposeText());
    refreshCards();
}

std::string_view InventorySelect::purposeText() const {
    // Tested before generalMenu, which may still be true here because opening for experience does
    // not change it.
    if (expMenu) return "Choose who gets the experience.";
    if (generalMenu) return "";
    if (ozmarBuildingMenu) return "Choose the Ozmar that powers the building up.";
    if (defenseMenu) return "Choose the hero who defends the wall.";
    return currentMenuInventory == HEROES ? "Choose the hero who leads the troops."
                                          : "Choose an Ozmar for the slot.";
}

void InventorySelect::changeTab(int tab) {
    // Filters are dropped only when the tab really changes; a tap on the current tab keeps them.
    // No discard is needed, as refreshCards() notices the new tab itself.
    if (std::exchange(currentMenuInventory, tab) != tab) clearFilters();
}

void InventorySelect::openTypeDropdown() {
    (currentMenuInventory == HEROES ? typeDropdownHeroes : typeDropdownOzmars).show();
}

void InventorySelect::closeTypeDropdown() {
    typeDropdownOzmars.hide();
    typeDropdownHeroes.hide();
}

void InventorySelect::setRarity(int rarity) {
    rarityFilter = rarity;
    lastInventory = currentMenuInventory;
    // The tab stays the same, so refreshCards() would not notice the new filter without this.
    discardCards();
    closeRarityDropdown();
}

// The tab comes with the type because a type number means a different kind in each list.
// lastInventory receives the tab that was shown before.
void InventorySelect::setType(int tab, int type) {
    typeFilter = type;
    lastInventory = std::exchange(currentMenuInventory, tab);
    discardCards();
    closeTypeDropdown();
}

void InventorySelect::openFor(PickFor use, int blendTab) {
    // A blend leaves the other mode flags untouched, which is why the code below tests blendMenu
    // ahead of them.
    if (use == PickFor::Blend) {
        blendMenu = true;
        currentMenuInventory = blendTab;
        return;
    }
    struct Mode {
        PickFor use;
        int tab;
        bool building = false;
        bool defense = false;
        bool daily = false;
        bool experience = false;
    };
    // The experience item leaves `generalMenu` as it is; browsing keeps the tab.
    static constexpr Mode modes[] = {{PickFor::Browsing, 0},
                                     {PickFor::OzmarSlot, OZMARS},
                                     {PickFor::BuildingPowerUp, OZMARS, true},
                                     {PickFor::MissionHero, HEROES},
                                     {PickFor::DailyQuestHero, HEROES, false, false, true},
                                     {PickFor::WallHero, HEROES, false, true},
                                     {PickFor::Experience, HEROES, false, false, false, true}};
    // The result is dereferenced without a test, so each use except Blend, which has returned
    // above, needs a row in the table.
    const Mode& mode = *std::ranges::find(modes, use, &Mode::use);
    if (use != PickFor::Experience) generalMenu = use == PickFor::Browsing;
    ozmarBuildingMenu = mode.building;
    defenseMenu = mode.defense;
    isDaily = mode.daily;
    expMenu = mode.experience;
    if (mode.tab != 0) currentMenuInventory = mode.tab;
    // Opened last, so that the screen never shows with half of the mode set.
    get<MenuActive>().open(MenuId::MENU_INVENTORY);
}

// Experience is tested first, since generalMenu may be true along with it. Browsing returns to 0,
// and a pick for a slot, a mission or the wall returns to its own tab.
void InventorySelect::closeButton() {
    if (expMenu) return leave(EXP_MENU);
    if (ozmarBuildingMenu) return leave(OZMARS);
    leave(generalMenu ? 0 : currentMenuInventory);
}

// The building, defense and daily flags stay until openFor() sets them again. heroeSelected()
// relies on this for isDaily.
void InventorySelect::leave(int returnTo) {
    lastInventory = returnTo;
    currentMenuInventory = OZMARS;
    generalMenu = true;
    expMenu = false;
    clearFilters();
    discardCards();
}

std::string_view InventorySelect::wantedKind() const {
    // Widened before the subtraction, so that no filter value can overflow. A filter of 3 gives
    // entry 2; a filter of 0 gives -1, which is in no table and yields an empty name.
    const std::int64_t kind = std::int64_t{typeFilter} - 1;
    if (currentMenuInventory == HEROES) return valueAt(heroKinds, kind).name;
    // The kind list has no entry for Hades.
    return kind == OzmarKind::HADES && !blendMenu ? "" : valueAt(ozmarKinds, kind).name;
}

std::string_view InventorySelect::wantedRarity() const {
    return valueAt(rarities, std::int64_t{rarityFilter} - 1).name;
}

bool InventorySelect::listed(std::string_view kind, std::string_view rarity, const std::string& id,
                             bool busy) const {
    // Items in use are listed only while generalMenu is set. A blend does not change that flag, so
    // such cards can reach it, and setAction() refuses them there.
    if (busy && !generalMenu) return false;
    if (blendMenu && indexOf(get<Blend>().blendIDSelected, id) >= 0) return false;
    return (wantedKind().empty() || kind == wantedKind()) &&
           (wantedRarity().empty() || rarity == wantedRarity());
}

List<InventoryCard>& InventorySelect::cards() {
    return currentMenuInventory == HEROES ? totalObjectsHeroes : totalObjectsOzmars;
}

void InventorySelect::discardCards() {
    totalObjectsOzmars.clear();
    totalObjectsHeroes.clear();
    lastMenuInventory = 0;
}

void InventorySelect::refreshCards() {
    if (currentMenuInventory != lastMenuInventory) {
        discardCards();
        // Tabs, filter captions and the empty note are drawn only along with the cards, so
        // whatever they depend on must force a rebuild.
        drawTabs();
        if (currentMenuInventory == OZMARS) buildOzmarCards();
        if (currentMenuInventory == HEROES) buildHeroCards();
        // Set after the discard, which puts it to 0. The other way round, the cards would be
        // rebuilt on each update.
        lastMenuInventory = currentMenuInventory;
        // The locks have just been drawn, so the countdown starts anew from the build.
        lockTicker_.restart(now());
    }
    if (lockTicker_.tick(now()) == 0) return;
    for (InventoryCard& card : cards()) {
        if (card.blocked.active()) card.showLock(now());
    }
}

void InventorySelect::drawTabs() {
    const bool heroes = currentMenuInventory == HEROES;
    ozmarTab.setActive(generalMenu || !heroes);
    heroTab.setActive(generalMenu || heroes);
    ozmarsSeparator.setActive(!heroes);
    heroSeparator.setActive(heroes);
    typeChoice.setText(wantedKind().empty() ? allKinds : wantedKind());
    rarityChoice.setText(wantedRarity().empty() ? allRarities : wantedRarity());
    emptyNote.setText(emptyText());
}

// Goes from the narrowest reason to the widest: blend picks, then filters, then the tab and the
// mode.
std::string_view InventorySelect::emptyText() const {
    if (countCurrentSelectedBlend > 0) return "You have no more of this kind and rarity.";
    if (!wantedKind().empty() || !wantedRarity().empty()) return "You have none of this kind and rarity.";
    if (currentMenuInventory == HEROES)
        return "All your heroes are away.\nThey are listed here when they are back.";
    if (generalMenu) return "You have no Ozmars yet.\nThe finer chests hold them, and so may your wallet.";
    return "You have no Ozmar to spare.\nThose in a slot or on a building are not listed.";
}

void InventorySelect::buildOzmarCards() {
    const auto& inventory = get<Inventory>();
    for (const OzmarsInv& ozmar : inventory.totalOzmars) {
        if (typeFilter != 0) log().info("type Filter: {}", typeFilter);
        // A status that cannot be read is unequal to STATUS_NONE, so that Ozmar counts as busy.
        const bool busy = parseInt(ozmar.OzmarsStatus) != OzmarStatus::STATUS_NONE;
        if (!listed(ozmar.OzmarsInventory, ozmar.OzmarsRarity, ozmar.OzmarsID, busy)) continue;
        log().info("id: {}", ozmar.OzmarsID);
        InventoryCard& card = totalObjectsOzmars.add();
        card.showOzmar(ozmar, inventory.expLevel);
        addLock(card, receiveLockEnd(ozmar.ReceivedTime, ozmar.ReducedTimeReceived));
        setAction(card, actionFor(ozmar), busy);
    }
}

void InventorySelect::buildHeroCards() {
    const auto& inventory = get<Inventory>();
    const FreeHeroe& general = inventory.FreeHeroe;
    const bool generalBusy = parseInt(general.Status) != MissionStatus::STOPPED;
    // The free hero passes the filters as a common one and is never offered for a blend.
    if (!blendMenu && listed(freeHero.name, rarities[AssetRarity::COMMON].name, general.ID, generalBusy)) {
        InventoryCard& card = totalObjectsHeroes.add();
        card.showFreeHero(general, inventory.expLevel);
        // Wrapped as an ordinary hero so that the same actionFor() serves both. By freeHeroId it
        // later knows to read the level anew.
        const Heroes asCollectible{general.Name, general.Rarity, general.Level, std::string(freeHeroId)};
        setAction(card, actionFor(asCollectible), generalBusy);
    }
    for (const Heroes& hero : inventory.totalHeroes) {
        // Only a running mission makes a hero busy. Unlike with an Ozmar, a status that cannot be
        // read counts as free.
        const bool busy = parseInt(hero.HeroesStatus) == MissionStatus::RUNNING;
        if (!listed(hero.HeroesInventory, hero.HeroesRarity, hero.HeroesID, busy)) continue;
        InventoryCard& card = totalObjectsHeroes.add();
        card.showHero(hero, inventory.expLevel);
        addLock(card, receiveLockEnd(hero.ReceivedTime, hero.ReducedTimeReceived));
        setAction(card, actionFor(hero), busy);
    }
}

void InventorySelect::addLock(InventoryCard& card, Instant end) {
    // A new arrival may be blended at once.
    if (blendMenu) return;
    card.lockEnd = end;
    card.showLock(now());
    // The card is held by reference, so the list must not move its cards as more are added. idNFT
    // is set before the offer is shown, because the offer reads it, and the frame's text must be
    // the rarity's name.
    card.blocked.onClick = [this, &card] {
        idNFT = card.assetId;
        showReduceTime(card.frame.text());
    };
}

void InventorySelect::setAction(InventoryCard& card, std::function<void()> action, bool busy) {
    // Tested before the move, after which the state of the function is unspecified. A card without
    // an action shows no button.
    card.button.setActive(action != nullptr);
    card.button.onClick = std::move(action);
    // The burn would go through, and the blend would not.
    if (blendMenu && busy) card.button.setRefusal("It is in use");
}

// The actions hold copies, so they do not depend on the inventory entry that they were built from.
// An empty function means that the card can only be looked at.
std::function<void()> InventorySelect::actionFor(const OzmarsInv& ozmar) {
    if (blendMenu) return [this, id = ozmar.OzmarsID] { blendSelect(id); };
    if (expMenu) return [this, id = ozmar.OzmarsID] { run(expSelected(id, ExperienceTarget::OZMAR)); };
    if (ozmarBuildingMenu) return [this, ozmar] { showCostOzmarBuilding(ozmar); };
    if (defenseMenu || generalMenu) return {};
    return [this, ozmar] {
        run(ozmarSelected(ozmar.OzmarsInventory, ozmar.OzmarsID, ozmar.OzmarsRarity, ozmar.OzmarsLevel));
    };
}

std::function<void()> InventorySelect::actionFor(const Heroes& hero) {
    if (blendMenu) return [this, id = hero.HeroesID] { blendSelect(id); };
    if (expMenu) return [this, id = hero.HeroesID] { run(expSelected(id, ExperienceTarget::HERO)); };
    if (ozmarBuildingMenu || (generalMenu && !defenseMenu)) return {};
    // Both methods share one signature, so a single action serves the wall and the missions.
    const auto pick = defenseMenu ? &InventorySelect::defenseSelected : &InventorySelect::heroeSelected;
    return [this, pick, hero] {
        // The free hero may have gained a level since its card was built.
        const std::string& level =
            hero.HeroesID == freeHeroId ? get<Inventory>().FreeHeroe.Level : hero.HeroesLevel;
        (this->*pick)(hero.HeroesInventory, hero.HeroesID, hero.HeroesRarity, level);
    };
}

} // namespace orvanta
