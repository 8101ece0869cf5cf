#include "collection/screens/blend_picker.h"

#include "collection/blend.h"
#include "collection/screens/inventory_select.h"
#include "engine/lookup.h"

namespace orvanta {

void BlendPicker::update() {
    auto& picker = get<InventorySelect>();
    BlendMenu.setActive(picker.blendMenu);
    if (!picker.blendMenu) return recipe_.reset();

    const Recipe recipe{picker.currentMenuInventory, picker.typeBlendMenu, picker.rarityBlendMenu};
    if (recipe_ && recipe_ != recipe) picker.clearBlendPicks();
    recipe_ = recipe;

    picker.costBlend = valueAt(blendFees, std::int64_t{recipe.rarity} - 1, picker.costBlend);
    costBlendText.setText(fmt::format("Cost: {}Gold", picker.costBlend));
    drawHeader(recipe);
    picker.refreshCards();
}

void BlendPicker::drawHeader(const Recipe& recipe) {
    constexpr float emptyOpacity = 0.5F;
    const std::int64_t kind = std::int64_t{recipe.kind} - 1;
    const std::string_view picture = recipe.tab == InventoryTab::HEROES ? valueAt(heroKinds, kind).picture
                                                                        : valueAt(ozmarKinds, kind).picture;
    const auto& picks = get<Blend>().blendIDSelected;
    for (int position = 0; position < blendSize; ++position) {
        const bool filled = picks[position] != Blend::noPick;
        imageBlend[position].setPicture(picture);
        imageBlend[position].setSelected(filled);
        imageBlend[position].setOpacity(filled ? 1 : emptyOpacity);
    }
    imageGet.setPicture(picture);
    inputRarity.setText(valueAt(rarities, std::int64_t{recipe.rarity} - 1).name);
    resultRarity.setText(valueAt(rarities, recipe.rarity).name);
    BlendButton.setActive(indexOf(picks, Blend::noPick) < 0);
}

} // namespace orvanta
