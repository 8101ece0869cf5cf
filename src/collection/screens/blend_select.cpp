/*
 * Shows a card per kind with the count of what the player owns, and leads from a chosen kind and
 * rarity step to the picker. The choice is written into InventorySelect, both as its blend menu
 * fields and as its filters, while step_ keeps the rarity across openings. Cards are recounted
 * from Inventory on each update, for the open tab only.
 */
#include "collection/screens/blend_select.h"

#include "collection/inventory.h"
#include "collection/screens/inventory_select.h"
#include "engine/lookup.h"

namespace orvanta {
namespace {

template <class Collectible>
void drawKinds(List<ItemFace>& cards, const auto& kinds, const std::vector<Collectible>& owned,
               std::string Collectible::* kindOf, std::string Collectible::* rarityOf,
               std::string_view rarity) {
    // Kind and rarity are matched by name, as the records store them. With 2 Common owned and a
    // blendSize of 3, the card reads "2 / 3 Common" and stays unselected; at 3 it is selected.
    for (int kind = 0; kind < cards.size(); ++kind) {
        const auto count = std::ranges::count_if(owned, [&](const Collectible& one) {
            return one.*rarityOf == rarity && one.*kindOf == kinds[kind].name;
        });
        cards[kind].draw(kinds[kind].picture, kinds[kind].name,
                         fmt::format("{} / {} {}", count, blendSize, rarity));
        cards[kind].setSelected(count >= blendSize);
    }
}

} // namespace

Blend_Select::Blend_Select(Node& parent)
    : Component(parent, "Blend_Select"), ozmarBlendMenu{this, "ozmarBlendMenu", ozmarKinds.size()},
      heroeBlendMenu{this, "heroeBlendMenu", heroKinds.size()} {
    expose("selectOzmarBlend", &Blend_Select::selectOzmarBlend);
    expose("selectHeroeBlend", &Blend_Select::selectHeroeBlend);
    expose("selectType", &Blend_Select::selectType);
    expose("selectRarity", &Blend_Select::selectRarity);
    expose("closeAction", &Blend_Select::closeAction);

    // Nobody is ever granted one.
    ozmarBlendMenu[OzmarKind::HADES].hide();
    for (int step = 0; step < steps.size(); ++step) {
        steps[step].setText(fmt::format("{} into {}", rarities[step].name, rarities[step + 1].name));
    }
}

void Blend_Select::selectType(int typeNFT) {
    constexpr int round = OzmarKind::COUNT;
    // Numbers of the second and third round fold onto the first: with nine kinds, 10 gives 1,
    // while 18 and 27 both give 9. Anything outside 10 to 27 passes unchanged.
    const int kind = typeNFT > round && typeNFT <= 3 * round ? (typeNFT - 1) % round + 1 : typeNFT;
    auto& picker = get<InventorySelect>();
    picker.typeBlendMenu = picker.typeFilter = kind;
    picker.openFor(PickFor::Blend, currentMenu);
    // Applies the remembered step to the picker, which also drops picks left from an earlier kind.
    selectRarity(step_);
    blendActionMenu.show();
}

void Blend_Select::selectRarity(int rarityNFT) {
    auto& picker = get<InventorySelect>();
    step_ = picker.rarityBlendMenu = picker.rarityFilter = rarityNFT;
    // Picks made for the former rarity cannot count towards the new one.
    picker.clearBlendPicks();
}

void Blend_Select::closeAction() {
    get<InventorySelect>().closeBlend();
    blendActionMenu.hide();
}

void Blend_Select::update() {
    const bool ozmars = currentMenu == OZMAR;
    ozmarBlendMenu.setActive(ozmars);
    ozmarsSeparator.setActive(ozmars);
    heroeBlendMenu.setActive(!ozmars);
    heroSeparator.setActive(!ozmars);
    steps.selectOnly(step_ - 1);

    const auto& owned = get<Inventory>();
    const std::string_view rarity = valueAt(rarities, step_ - 1).name;
    if (ozmars) {
        drawKinds(ozmarBlendMenu, ozmarKinds, owned.totalOzmars, &OzmarsInv::OzmarsInventory,
                  &OzmarsInv::OzmarsRarity, rarity);
    } else {
        drawKinds(heroeBlendMenu, heroKinds, owned.totalHeroes, &Heroes::HeroesInventory,
                  &Heroes::HeroesRarity, rarity);
    }
}

} // namespace orvanta
