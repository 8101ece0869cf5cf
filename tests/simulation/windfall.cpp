/*
 * Gives one caller gold, resources, honor, troops, items, Ozmars and a hero through the back end's
 * own functions, within the call it is handed. The varying amounts and kinds come from the call's
 * random source, so adding or moving a draw changes what the later ones give.
 */
#include "simulation/windfall.h"

#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "city/training_rules.h"
#include "collection/inventory_rules.h"
#include "collection/item_rules.h"

namespace orvanta {
namespace {

constexpr int mostGold = 200'000;
constexpr int mostResources = 50'000;
constexpr int mostHonor = 3'000;
constexpr int mostTroops = 40;
constexpr int mostInAnItem = 1'000;
/// Enough of one kind for a blend.
constexpr int copies = 3;

void grantItems(Call& call) {
    // Both ends of `between` can come up, so 1 + below(mostInAnItem) runs from 1 to 1,000.
    const auto below = [&](int count) { return call.random().between(0, count - 1); };
    grantResourcePack(call, below(PackKind::COUNT), 1 + below(mostInAnItem));
    grantChest(call, below(ChestRarity::COUNT));
    // Rarity and power are drawn once, before the loop, so that the copies match and can be
    // blended.
    const int rarity = below(ItemRarity::COUNT);
    const int power = below(PowerKind::TOTAL_POWERS);
    for (int copy = 0; copy < copies; ++copy) {
        grantToken(call, rarity);
        grantPower(call, power, rarity);
        grantExperienceItem(call, 1 + below(mostInAnItem));
    }
}

} // namespace

void grantWindfall(Call& call) {
    Random& random = call.random();
    // The draw is in whole gold, but `pay` counts in hundredths.
    call.pay(hundredths(random.between(1, mostGold)), "windfall");
    for (const int resource : {Resource::IRON, Resource::WOOD, Resource::FOOD}) {
        grantResource(call, resource, static_cast<float>(random.between(1, mostResources)));
    }
    grantHonor(call, random.between(1, mostHonor));
    for (int type = 0; type < troopTypeCount; ++type) grantTroops(call, type, random.between(1, mostTroops));
    grantItems(call);
    grantOzmar(call, random.between(0, OzmarKind::COUNT - 1), random.between(0, AssetRarity::LEGENDARY));
    // Kind and rarity are fixed here, as the single random Ozmar above gives no matching set.
    for (int copy = 0; copy < copies; ++copy) grantOzmar(call, OzmarKind::ZEUS, AssetRarity::COMMON);
    grantHero(call, random.between(0, static_cast<int>(heroKinds.size()) - 1), AssetRarity::COMMON);
}

} // namespace orvanta
