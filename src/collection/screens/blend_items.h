#pragma once

#include "collection/blend_rules.h"
#include "collection/item_rules.h"
#include "collection/screens/item_face.h"
#include "engine/component.h"

namespace orvanta {

/// Merges tokens, powers or experience items for gold.
class BlendItems : public Component, public BlendItemKind {
public:
    explicit BlendItems(Node& parent);

    /// The type is the rarity that goes in.
    void confirmSpendGoldToken(int type);
    /// The type is the kind of power, plus the number of kinds when Epic ones go in.
    void confirmSpendGoldPower(int type);
    void confirmSpendGoldExp();
    void closeConfirm() { confirmSpendMenu.hide(); }
    Task<> blendItem();

    /// Opens the menu of the experience blend, which shows the consumables in their second mode.
    void openMenuExp();
    void closeMenuExp();

    // The blend that waits for the player's answer.
    int costGoldFinal = 0;
    int typeItem = TOKEN;
    int rarityItem = ItemRarity::RARE;
    int typePower = 0;

    // Each says how many of its blend the items allow.
    Button quantityEpicTokens{this, "quantityEpicTokens"};
    Button quantityLegendTokens{this, "quantityLegendTokens"};
    List<Button> quantityEpicPowers{this, "quantityEpicPowers", PowerKind::TOTAL_POWERS};
    List<Button> quantityLegendPowers{this, "quantityLegendPowers", PowerKind::TOTAL_POWERS};
    List<Label> powerNames{this, "powerNames", PowerKind::TOTAL_POWERS};

    Panel confirmSpendMenu{this, "confirmSpendMenu", hidden};
    ItemFace result{this, "result"};
    Label quantityGold{this, "quantityGold"};

private:
    void update() override;
    void openConfirm();
    void drawResult();

    bool blending_ = false;
};

} // namespace orvanta
