/*
 * Draws the collectible and the experience reward held in Blend on every update.
 */
#include "collection/screens/blend_rewards.h"

#include "collection/blend.h"
#include "collection/inventory_rules.h"
#include "engine/lookup.h"

namespace orvanta {

void BlendRewards::update() {
    const BurnInput& burn = get<Blend>().currentReward;
    const auto drawFrom = [&](const auto& kinds) {
        // typeNFT counts from 1, hence the shift; rarityNFT indexes its table as it is.
        const auto kind = valueAt(kinds, std::int64_t{burn.typeNFT} - 1);
        imageBlend.draw(kind.picture, valueAt(rarities, burn.rarityNFT).name, kind.name);
    };
    burn.typeOzmarHero == InventoryTab::OZMARS ? drawFrom(ozmarKinds) : drawFrom(heroKinds);
    quantityExp.setNumber(get<Blend>().currentRewardExp);
}

} // namespace orvanta
