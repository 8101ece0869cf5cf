/*
 * Keeps the last reply about the wall's week and derives from it the hero who commands there and
 * the troops that he can still lead. Loading the week and sending troops both go through
 * keepWeekAndHero, while a donation replaces the reply alone.
 */
#include "city/defense.h"

#include "city/city_functions.h"
#include "city/defense_rules.h"
#include "city/training_rules.h"
#include "collection/inventory.h"
#include "session/bonus.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> Defense::GetCurrentAttack() {
    keepWeekAndHero(co_await get<CloudApi>().CallWithUpdate<remote::GetCurrentAttack>());
}

Task<> Defense::SaveRessources(std::vector<int> quantityRess) {
    auto reply = co_await get<CloudApi>().CallWithUpdate<remote::SaveRessources>(SaveRess{quantityRess});
    if (reply) GameDefenseData = std::move(reply);
}

Task<> Defense::AddTroops(std::vector<int> quantityTypeTroops, std::string heroeID) {
    keepWeekAndHero(
        co_await get<CloudApi>().CallWithUpdate<remote::AddTroops>(SaveTroops{quantityTypeTroops, heroeID}));
}

void Defense::update() {
    if (!GameDefenseData || alreadyReset) return;
    if (secondsBetween(now(), startOfDefenseWeek(now() + refreshLead)) != 0) return;
    // Set before the call starts, so that the next updates do not send it again while the reply is
    // under way.
    alreadyReset = true;
    drop(GetCurrentAttack());
}

void Defense::keepWeekAndHero(std::optional<TotalDefenseData> reply) {
    if (!reply) return;
    GameDefenseData = std::move(reply);
    if (GameDefenseData->DefenseData.HeroeSet) chooseCommittedHero(GameDefenseData->DefenseData);
}

void Defense::chooseCommittedHero(const DefenseData& week) {
    const auto& inventory = get<Inventory>();
    // The free hero is built here from constants and his level. It must outlive hero, which may
    // point to it.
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
    // With room for 500 and 120 sent, 380 remain. The subtraction comes before the narrowing.
    currentHeroeSizeSelected = saturate(capacity - totalTroopsSaved);
}

} // namespace orvanta
