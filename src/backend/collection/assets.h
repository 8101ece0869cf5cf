#pragma once

// The caller's collectibles: what the chain says they own, joined with what the game knows of each.
// A guest starts with nothing but the free hero.

#include "backend/call.h"
#include "collection/inventory_records.h"

namespace orvanta {

struct Asset;

/// An Ozmar or a hero, as it is at the time of the call.
struct Champion {
    std::string id;
    std::string name;
    /// An `AssetRarity`.
    int rarity = 0;
    int level = 0;
    int experience = 0;
    /// An `OzmarStatus`; for a hero the `MissionStatus` STOPPED, RUNNING or RESTING.
    int status = 0;
    /// It arrived too recently to be used.
    bool locked = false;
};

std::optional<Champion> findOzmar(Call& call, const std::string& id);
/// "0" is the free hero.
std::optional<Champion> findHero(Call& call, const std::string& id);

/// Refuses the call unless the Ozmar is the caller's, unlocked, and neither in a slot nor on a building.
/// An Ozmar's status follows from the town's slots and buildings: to place one, write it there.
Champion requireIdleOzmar(Call& call, const std::string& id);
/// Refuses the call unless the hero is the caller's, unlocked and not busy. A resting hero will do.
Champion requireIdleHero(Call& call, const std::string& id);

/// The troops that the hero leads, with the caller's bonus.
int armySizeOf(Call& call, const Champion& hero);

// These do nothing for a collectible that the caller no longer owns.

/// Takes a day off the lock on a new arrival. False if that has been done before.
bool shortenLock(Call& call, const std::string& id);
/// The hero stays busy until it is released or sent to rest; the moment is only for show.
void markHeroBusy(Call& call, const std::string& id, Instant expectedBack);
/// The rest ends by itself. The free hero needs none.
void markHeroResting(Call& call, const std::string& id, Instant until);
void releaseHero(Call& call, const std::string& id);
/// For an Ozmar or a hero, the free one included. Raises its level as far as the experience reaches.
void grantExperience(Call& call, const std::string& id, int experience);
/// The same amount for every Ozmar in a slot.
void grantSlottedOzmarsExperience(Call& call, int experience);

// Prizes that live on the chain. A number that names nothing refuses the call.
void grantOzmar(Call& call, int kind, int rarity);
/// The kind is an index into `heroKinds`.
void grantHero(Call& call, int kind, int rarity);
/// The type is an index into `troopNames`, from 1.
void grantTroopCollectible(Call& call, int type);
void grantSticker(Call& call, int type);
void grantTrophy(Call& call, std::string_view name);

// For collectibles that have been burnt, and so are no longer found.

/// Whether it still sits in a slot or on a building, or is away on a task.
bool wasInUse(Call& call, const Asset& burnt);
/// Takes it out of the town and the game's books. Returns the experience that it had earned.
int retire(Call& call, const Asset& burnt);

InventoryJson inventoryOf(Call& call);
std::string inventoryReply(Call& call);

} // namespace orvanta
