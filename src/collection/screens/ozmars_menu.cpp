/*
 * Draws the Ozmar slots and the completed civilization sets afresh on each update from the shared
 * Ozmars state, and passes taps on. Choosing for a slot only records its position and opens the
 * picker. The picker reads that position when an Ozmar is chosen, and the result shows here at a
 * later update.
 */
#include "collection/screens/ozmars_menu.h"

#include "collection/ozmars.h"
#include "collection/screens/inventory_select.h"
#include "engine/lookup.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/screens/error_menu.h"

namespace orvanta {

OzmarsMenu::OzmarsMenu(Node& parent) : Component(parent, "OzmarsMenu") {
    expose("selectOzmar", &OzmarsMenu::selectOzmar);
    expose("removeOzmar", &OzmarsMenu::removeOzmar);
}

void OzmarsMenu::selectOzmar(int selectSlot) {
    // The first slot can be chosen even when none counts as unlocked. With 0 unlocked, slot 0
    // passes and slot 1 is refused; with 3, slots 0 to 2 pass.
    if (selectSlot < 0 || selectSlot >= std::max(get<Ozmars>().slotsOzmarsUnlocked, 1)) {
        get<ErrorMenu>().open("Ozmar Slot Locked", "You need to increase level or research");
        return;
    }
    slotOzmarsSelected = selectSlot;
    get<InventorySelect>().openFor(PickFor::OzmarSlot);
}

Task<> OzmarsMenu::removeOzmar(int selectSlot) {
    return get<Ozmars>().removeOzmar(selectSlot);
}

void OzmarsMenu::update() {
    for (int position = 0; position < ozmarSlotCount; ++position) drawSlot(position);
    drawSets();
}

void OzmarsMenu::drawSlot(int position) {
    const auto& ozmars = get<Ozmars>();
    const int kind = ozmars.currentOzmarsSelected[position];
    const bool open = position < ozmars.slotsOzmarsUnlocked;
    // Null when the kind is not in the table, which is how an empty slot is told from a filled
    // one.
    const OzmarTraits* traits = elementAt(ozmarKinds, kind);

    Slot& slot = ozmarSlots[position];
    slot.blockedSlot.setActive(!open);
    slot.addOzmar.setActive(open && !traits);
    slot.imageObject.setActive(traits != nullptr);
    // Labels keep their text between updates, so these are emptied or they would still show an
    // Ozmar that has been removed.
    if (!traits) {
        for (Label* label : {&slot.BonusOzmarsText, &slot.BonusGoldOzmarsText, &slot.LevelText})
            label->setText("");
        return;
    }
    const SlottedOzmar ozmar = slotAt(ozmars.GameOzmarsData, position);
    const int passive =
        ozmarPassive(kind, ozmars.currentRarity[position], get<Bonus>().total(Bonus::PasiveIncreaseBonus));
    slot.imagesOzmars.setPicture(traits->picture);
    slot.kind.setText(ozmar.name);
    slot.rarity.setText(ozmar.rarity);
    slot.BonusOzmarsText.setText(fmt::format("Bonus Passive: {}% {}", passive, traits->passive));
    slot.BonusGoldOzmarsText.setText(fmt::format("Bonus Gold: {} %", ozmars.bonusGold[position]));
    slot.LevelText.setText("Level " + ozmar.level);
}

void OzmarsMenu::drawSets() {
    int line = 0;
    for (int civilization = 0; civilization < std::ssize(civilizationNames); ++civilization) {
        // An incomplete set takes no line, so the completed ones stand together at the top. There
        // are as many labels as the slots can hold full sets, which suffices while each Ozmar
        // counts for one civilization.
        if (get<Ozmars>().currentCivTotal[civilization] < ozmarSetSize) continue;
        civilizationBonusText[line++].setText(
            fmt::format("-{} +{}%", civilizationNames[civilization], ozmarSetBonus));
    }
    // Clears the lines of sets that have been broken up since the last update.
    for (; line < civilizationBonusText.size(); ++line) civilizationBonusText[line].setText("");
}

} // namespace orvanta
