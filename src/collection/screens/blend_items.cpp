/*
 * Turns the counts of owned tokens and powers into offers, and carries one blend for gold from
 * request to answer. The confirmSpend handlers record what the blend is and what it costs in
 * public fields, then show a panel. blendItem later reads those same fields, so a confirm handler
 * has to run before it. Experience blends differ: their input is the list of positions in Blend,
 * which the Consumibles screen fills in its BLEND_EXP mode. That list and mode are reset here once
 * the blend is over.
 */
#include "collection/screens/blend_items.h"

#include "collection/blend.h"
#include "collection/d_inventory.h"
#include "collection/screens/consumibles.h"
#include "engine/lookup.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {
namespace {

// Integer division counts whole blends only: with a blendSize of 3, 7 ingredients read as Quantity
// 2, while 2 read as Quantity 0 and the button refuses with "You have 2 of the 3 needed".
void drawQuantity(Button& button, std::ptrdiff_t ingredients) {
    button.setText(fmt::format("Quantity {}", ingredients / blendSize));
    button.setRefusal(
        ingredients < blendSize ? fmt::format("You have {} of the {} needed", ingredients, blendSize) : "");
}

} // namespace

BlendItems::BlendItems(Node& parent) : Component(parent, "BlendItems") {
    expose("confirmSpendGoldToken", &BlendItems::confirmSpendGoldToken);
    expose("confirmSpendGoldPower", &BlendItems::confirmSpendGoldPower);
    expose("confirmSpendGoldExp", &BlendItems::confirmSpendGoldExp);
    expose("closeConfirm", &BlendItems::closeConfirm);
    expose("blendItem", &BlendItems::blendItem);
    expose("closeMenuExp", &BlendItems::closeMenuExp);
    for (int kind = 0; kind < powerNames.size(); ++kind) powerNames[kind].setText(powerKinds[kind].shortName);
}

void BlendItems::update() {
    const auto& owned = get<DInventory>();
    const auto tokens = [&](int rarity) {
        return std::ranges::count(owned.TotalDToken, rarity, &DTokens::tokenRarity);
    };
    // Counts the rarity that goes in, which is one below the rarity the button is named for.
    drawQuantity(quantityEpicTokens, tokens(ItemRarity::RARE));
    drawQuantity(quantityLegendTokens, tokens(ItemRarity::EPIC));

    for (int kind = 0; kind < PowerKind::TOTAL_POWERS; ++kind) {
        const auto powers = [&](int rarity) {
            return std::ranges::count_if(owned.TotalDPowers, [&](const DPowers& power) {
                return power.powerType == kind && power.powerRarity == rarity;
            });
        };
        drawQuantity(quantityEpicPowers[kind], powers(ItemRarity::RARE));
        drawQuantity(quantityLegendPowers[kind], powers(ItemRarity::EPIC));
    }
}

void BlendItems::confirmSpendGoldToken(int type) {
    typeItem = TOKEN;
    if (const int* fee = elementAt(tokenBlendFees, type)) {
        rarityItem = type;
        costGoldFinal = *fee;
    }
    openConfirm();
}

void BlendItems::confirmSpendGoldPower(int type) {
    typeItem = POWER;
    // One number carries both choices: the quotient is the rarity and the remainder is the kind.
    // TOTAL_POWERS + 1 gives rarity 1 and kind 1. The bound keeps the quotient a valid index into
    // powerBlendFees.
    if (type >= 0 && type < PowerKind::TOTAL_POWERS * std::ssize(powerBlendFees)) {
        rarityItem = type / PowerKind::TOTAL_POWERS;
        typePower = type % PowerKind::TOTAL_POWERS;
        costGoldFinal = powerBlendFees[rarityItem];
    }
    openConfirm();
}

void BlendItems::confirmSpendGoldExp() {
    typeItem = EXPERIENCE;
    costGoldFinal = experienceBlendFee(get<Blend>().blendExpIDSelected.size());
    openConfirm();
}

void BlendItems::openConfirm() {
    drawResult();
    quantityGold.setNumber(costGoldFinal);
    confirmSpendMenu.show();
}

void BlendItems::drawResult() {
    const int next = rarityItem + 1;
    const std::string_view rarity = valueAt(itemRarityNames, next);
    if (typeItem == TOKEN) return result.draw(valueAt(tokenPictures, next), rarity, "Boost token");
    if (typeItem == POWER)
        return result.draw(powerKinds[typePower].picture, rarity, powerKinds[typePower].shortName);

    std::int64_t experience = 0;
    // The selection holds positions in TotalDExp, not item ids, so the sum holds only while that
    // list is the one the player chose from.
    for (const int position : get<Blend>().blendExpIDSelected) {
        experience += valueAt(get<DInventory>().TotalDExp, position).expQuantity;
    }
    result.draw(experiencePicture, std::to_string(experience), "Experience");
}

Task<> BlendItems::blendItem() {
    // A second press while the first is suspended at a co_await ends here, so one confirmation
    // cannot send two blends.
    if (blending_) co_return;
    const RaisedFlag once{blending_};
    if (get<Resources>().canAfford(costGoldFinal)) {
        co_await get<Blend>().verifyBlendItem(typeItem, rarityItem, typePower);
        co_await get<Resources>().getPlayerBalance();
    } else {
        get<ErrorMenu>().open("Blend Item", "Not enough gold");
    }
    // Reached after a refusal for lack of gold as well as after a blend. This also raises usedExp,
    // so the grid is rebuilt without the old marks.
    get<Consumibles>().removeAllBlend();
    if (get<Consumibles>().currentMenuDifferent == Consumibles::BLEND_EXP) closeMenuExp();
    closeConfirm();
}

void BlendItems::openMenuExp() {
    auto& screen = get<Consumibles>();
    screen.currentMenuDifferent = Consumibles::BLEND_EXP;
    screen.currentInventory = Consumibles::EXP;
    get<MenuActive>().open(MenuId::MENU_NONE);
}

void BlendItems::closeMenuExp() {
    get<MenuActive>().MenuSelected = MenuId::MENU_NONE;
    get<MenuActive>().Close();
    auto& screen = get<Consumibles>();
    screen.currentInventory = Consumibles::RESOURCES;
    screen.currentMenuDifferent = Consumibles::NORMAL;
    get<Blend>().blendExpIDSelected.clear();
}

} // namespace orvanta
