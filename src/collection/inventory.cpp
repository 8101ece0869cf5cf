/*
 * Looks collectibles up by id and tells whether a hero is on a mission. A reply is not stored here
 * but handed to Player, and update recounts the troop allowance for Training when loadedInv asks
 * for it.
 */
#include "collection/inventory.h"

#include "city/training.h"
#include "collection/collection_functions.h"
#include "services/functions.h"
#include "session/player.h"

namespace orvanta {

Task<> Inventory::ReduceTimeReceived(std::string idNFT, int currentMenuInventory) {
    const std::string argument = fmt::format("{};{}", idNFT, currentMenuInventory);
    auto inventory = co_await get<Functions>().call<remote::ReduceTiemReceived>(argument);
    log().debug("Set Training: {}", toJson(inventory));
    get<Player>().loadInventory(std::move(inventory));
}

const OzmarsInv* Inventory::findOzmar(std::string_view id) const {
    // The pointer leads into totalOzmars, so it must not be kept once that list changes.
    const auto found = std::ranges::find(totalOzmars, id, &OzmarsInv::OzmarsID);
    return found == totalOzmars.end() ? nullptr : &*found;
}

const Heroes* Inventory::findHero(std::string_view id) const {
    const auto found = std::ranges::find(totalHeroes, id, &Heroes::HeroesID);
    return found == totalHeroes.end() ? nullptr : &*found;
}

bool Inventory::isAway(std::string_view heroId) const {
    // The free hero is not looked up in totalHeroes; its status is in FreeHeroe.
    if (heroId == freeHeroId) return parseInt(FreeHeroe.Status) == MissionStatus::RUNNING;
    const Heroes* hero = findHero(heroId);
    return hero && parseInt(hero->HeroesStatus) == MissionStatus::RUNNING;
}

void Inventory::update() {
    // Clearing the flag while reading it gives one recount per request.
    if (std::exchange(loadedInv, false)) get<Training>().troopInInventory = troopAllowance(totalTroops);
}

} // namespace orvanta
