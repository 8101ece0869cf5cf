#include "city/defense.h"

#include "city/training_rules.h"
#include "collection/inventory.h"
#include "session/bonus.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> Defense::GetCurrentAttack() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<TotalDefenseData>("GetCurrentAttack");
    if (!reply) co_return;
    GameDefenseData = std::move(reply);
    if (GameDefenseData->DefenseData.HeroeSet) chooseCommittedHero(GameDefenseData->DefenseData);
}

void Defense::chooseCommittedHero(const DefenseData& week) {
    const auto& inventory = get<Inventory>();
    const Heroes general{.HeroesInventory = std::string(freeHero.name),
                         .HeroesRarity = std::string(rarities[AssetRarity::COMMON].name),
                         .HeroesLevel = inventory.FreeHeroe.Level};
    const Heroes* hero = week.HeroeID == freeHeroId ? &general : inventory.findHero(week.HeroeID);
    if (!hero) return;

    currentHeroeIdSelected = week.HeroeID;
    currentHeroeNameSelected = hero->HeroesInventory;
    currentHeroeRaritySelected = hero->HeroesRarity;
    currentHeroeLevelSelected = parseInt(hero->HeroesLevel).value_or(1);
    totalTroopsSaved = countTroops(week.QuantityTypeTroops);
    const std::int64_t capacity = armySize(currentHeroeRaritySelected, currentHeroeLevelSelected,
                                           get<Bonus>().total(Bonus::ArmySizeBonus));
    currentHeroeSizeSelected = saturate(capacity - totalTroopsSaved);
}

} // namespace orvanta
