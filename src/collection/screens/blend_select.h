#pragma once

#include "collection/blend_rules.h"
#include "collection/screens/item_face.h"
#include "engine/component.h"

namespace orvanta {

/// Chooses what to blend, Ozmar or hero, kind and step, and then shows the picker in its blend mode.
class Blend_Select : public Component {
public:
    enum Tab : int { OZMAR = InventoryTab::OZMARS, HERO = InventoryTab::HEROES };

    explicit Blend_Select(Node& parent);

    void selectOzmarBlend() { currentMenu = OZMAR; }
    void selectHeroeBlend() { currentMenu = HERO; }
    /// Kinds count from 1. Two further rounds of nine name the same kinds.
    void selectType(int typeNFT);
    /// 1 blends Common into Uncommon, and so on up to 3.
    void selectRarity(int rarityNFT);
    /// Drops the picks and goes back to the kinds.
    void closeAction();
    /// Does nothing: the spell book closes this screen.
    void close() {}

    int currentMenu = OZMAR;

    /// A card for each kind, with how many the player holds of the rarity that goes in.
    List<ItemFace> ozmarBlendMenu;
    List<ItemFace> heroeBlendMenu;
    Panel ozmarsSeparator{this, "ozmarsSeparator"};
    Panel heroSeparator{this, "heroSeparator", hidden};
    List<Label> steps{this, "steps", blendFees.size()};
    Panel blendActionMenu{this, "blendActionMenu", hidden};

private:
    void update() override;
    void onHidden() override { closeAction(); }

    /// Kept here as well, since the picker forgets its filters whenever it closes.
    int step_ = 1;
};

} // namespace orvanta
