/*
 * Redraws the blend slots, the result and the fee on every update from the choices held in
 * InventorySelect and the picks held in Blend. It also writes the fee back to InventorySelect.
 */
#include "collection/screens/blend_picker.h"

#include "collection/blend.h"
#include "collection/screens/inventory_select.h"
#include "engine/lookup.h"

namespace orvanta {

void BlendPicker::update() {
    auto& picker = get<InventorySelect>();
    // Both menus count from 1 and the tables from 0: rarityBlendMenu 1 reads rarities[0] as the
    // input and rarities[1] as the result.
    const std::int64_t kind = std::int64_t{picker.typeBlendMenu} - 1;
    const std::int64_t rarity = std::int64_t{picker.rarityBlendMenu} - 1;
    const bool heroes = picker.currentMenuInventory == InventoryTab::HEROES;
    drawPicks(heroes ? valueAt(heroKinds, kind).picture : valueAt(ozmarKinds, kind).picture);
    inputRarity.setText(valueAt(rarities, rarity).name);
    resultRarity.setText(valueAt(rarities, rarity + 1).name);

    // The current cost is passed as the fallback for a rarity that has no fee.
    picker.costBlend = valueAt(blendFees, rarity, picker.costBlend);
    costBlendText.setText(fmt::format("Cost: {}Gold", picker.costBlend));
}

void BlendPicker::drawPicks(std::string_view picture) {
    constexpr float emptyOpacity = 0.5F;
    const auto& picks = get<Blend>().blendIDSelected;
    for (int position = 0; position < blendSize; ++position) {
        const bool filled = picks[position] != Blend::noPick;
        imageBlend[position].setPicture(picture);
        imageBlend[position].setSelected(filled);
        imageBlend[position].setOpacity(filled ? 1 : emptyOpacity);
    }
    imageGet.setPicture(picture);
    // Active only when no slot still holds noPick.
    BlendButton.setActive(indexOf(picks, Blend::noPick) < 0);
}

} // namespace orvanta
