/*
 * Turns asset ids into champions and changes what is kept behind them. A lookup searches the
 * caller's assets and works out level, status and lock afresh, since only earned experience, the
 * lock flag and the task times are stored. Changes to a collectible go through careerToChange,
 * which checks ownership first. The free hero takes neither path, as its state lies in the town as
 * text. An Ozmar's status comes from the town's slots and buildings, so granting experience and
 * retiring must update the town as well.
 */
#include "backend/collection/assets.h"

#include "backend/balance.h"
#include "backend/chain.h"
#include "backend/town.h"
#include "city/training_rules.h"
#include "collection/ozmar_rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

/// What the game keeps about an Ozmar or a hero. One that was never used has none stored.
struct Career {
    /// On top of the experience that it starts with.
    int earned = 0;
    // Can be used once for each collectible: shortenLock sets it, and only retiring, which erases
    // the whole career, clears it.
    bool lockReduced = false;
    bool busy = false;
    /// The end of the task while it is busy, and after that the end of its rest.
    Instant until;
};
ORVANTA_RECORD(Career, earned, lockReduced, busy, until)

struct CareerBook {
    static constexpr std::string_view documentName = "careers";
    std::map<std::string, Career> byAsset;
};
ORVANTA_RECORD(CareerBook, byAsset)

const ExperienceTable& thresholds() {
    // Built on the first use and then shared, so the reference handed out stays valid.
    static const ExperienceTable table = experienceThresholds();
    return table;
}

// Looks up with find, because indexing the map would store an empty career for each id that is
// merely read.
Career careerOf(Call& call, const std::string& id) {
    const auto& careers = call.own<CareerBook>().byAsset;
    const auto found = careers.find(id);
    return found == careers.end() ? Career{} : found->second;
}

std::optional<Asset> ownedAsset(Call& call, const std::string& id) {
    for (Asset& asset : assetsOf(call, accountOf(call))) {
        if (asset.id == id) return std::move(asset);
    }
    return {};
}

/// Null unless the caller owns a collectible of that id.
Career* careerToChange(Call& call, const std::string& id) {
    // The first change creates the career, and the ownership check before it keeps ids that are
    // not the caller's out of the book. The pointer holds until that entry is erased, since other
    // insertions do not move map entries.
    return ownedAsset(call, id) ? &call.own<CareerBook>().byAsset[id] : nullptr;
}

int ozmarStatus(Call& call, const std::string& id) {
    const TotalPlayerDataJson& state = town(call);
    // Slots are searched before buildings, so an Ozmar found in both counts as slotted.
    if (indexOf(state.OzmarsSelected.IDSelected, id) >= 0) return OzmarStatus::STATUS_PASIVE;
    for (const BuildingData& building : state.Building.Buildings) {
        if (building.OzmarSelectedBuilding.IDSelected == id) return OzmarStatus::STATUS_BUILDING;
    }
    return OzmarStatus::STATUS_NONE;
}

int heroStatus(const Career& career, Instant now) {
    // Busy wins over the time: a hero whose expected return has passed is still away until
    // something releases it. A rest, in contrast, ends without any write once its end is reached.
    if (career.busy) return MissionStatus::RUNNING;
    return career.until > now ? MissionStatus::RESTING : MissionStatus::STOPPED;
}

Champion describe(Call& call, const Asset& asset) {
    const Career career = careerOf(call, asset.id);
    const ExperienceTable& table = thresholds();
    // Earned experience counts from the threshold of the starting level. The sum is made in 64
    // bits, so a large earned value cannot overflow before it is cut to size.
    const std::int64_t start = table[balance::collection::startingLevel - 1];
    // The last threshold ends the bar of the highest level, and is never passed.
    const int experience = std::min(saturate(start + career.earned), table.back());
    // The level is the number of thresholds reached, the last one left out. If they were 100, 300
    // and 600, then 100 would be level 1, 300 level 2, and 600 still level 2.
    return {
        .id = asset.id,
        .name = asset.name,
        .rarity = rarityCode(asset.rarity),
        .level =
            static_cast<int>(std::upper_bound(table.begin(), table.end() - 1, experience) - table.begin()),
        .experience = experience,
        .status =
            asset.kind == AssetKind::Ozmar ? ozmarStatus(call, asset.id) : heroStatus(career, call.now()),
        .locked = receiveLockEnd(asset.received, career.lockReduced) > call.now(),
    };
}

// Text that does not parse falls back to level 1, no experience and not busy. The lock keeps its
// default of false, so the free hero never counts as a new arrival.
Champion describe(const FreeHeroe& hero) {
    return {
        .id = std::string(freeHeroId),
        .name = hero.Name,
        .rarity = AssetRarity::COMMON,
        .level = parseInt(hero.Level).value_or(1),
        .experience = parseInt(hero.Exp).value_or(0),
        .status = parseInt(hero.Status).value_or(MissionStatus::STOPPED),
    };
}

std::optional<Champion> findChampion(Call& call, const std::string& id, int kind) {
    const std::optional<Asset> asset = ownedAsset(call, id);
    // The kind must match too, so a hero's id finds no Ozmar. grantExperience relies on this to
    // leave the town alone when a hero learns.
    if (!asset || asset->kind != kind) return {};
    return describe(call, *asset);
}

void setHeroTask(Call& call, const std::string& id, bool busy, Instant until) {
    if (id == freeHeroId) {
        FreeHeroe& hero = town(call).FreeHeroe;
        hero.Status = std::to_string(busy ? MissionStatus::RUNNING : MissionStatus::STOPPED);
        // Written only when a task begins. A rest is not recorded for the free hero, who is simply
        // stopped and keeps the finish time of the last task.
        if (busy) hero.FinishTime = until;
    } else if (Career* career = careerToChange(call, id)) {
        career->busy = busy;
        career->until = until;
    }
}

/// Unlike a collectible's, the free hero's experience starts from nothing at every level.
void trainFreeHero(FreeHeroe& hero, int gained) {
    const ExperienceTable& table = thresholds();
    const int highestLevel = std::ssize(table);
    const Champion before = describe(hero);
    // Keeps the table index below in range, whatever level the stored text gave.
    int level = std::clamp(before.level, 1, highestLevel);
    int experience = saturate(std::int64_t{before.experience} + gained);
    // Each level passed uses up its threshold. With thresholds of 100, 300 and 600, level 1 with
    // 50 experience that gains 400 holds 450, pays 100 and then 300, and ends at level 3 with 50.
    for (; level < highestLevel && experience >= table[level - 1]; ++level) experience -= table[level - 1];
    hero.Level = std::to_string(level);
    // At the highest level nothing is used up any more, so the rest is capped at the last
    // threshold.
    hero.Exp = std::to_string(std::min(experience, table.back()));
}

/// Slots and buildings carry a copy of their Ozmar's level.
void copyLevelToTown(Call& call, const Champion& ozmar) {
    OzmarsSelectedData& slots = town(call).OzmarsSelected;
    // An Ozmar outside the slots has a negative index, for which elementAt gives null, and the
    // slots stay as they are. Slots hold the level as text, buildings as a number.
    if (std::string* level = elementAt(slots.LevelSelected, indexOf(slots.IDSelected, ozmar.id))) {
        *level = std::to_string(ozmar.level);
    }
    for (BuildingData& building : town(call).Building.Buildings) {
        OzmarsSelectedBuilding& powerUp = building.OzmarSelectedBuilding;
        if (powerUp.IDSelected == ozmar.id) powerUp.LevelSelected = ozmar.level;
    }
}

// Clears both places that ozmarStatus reads. An id left behind would keep showing a collectible
// that is gone as in use.
void removeFromTown(Call& call, const std::string& id) {
    OzmarsSelectedData& slots = town(call).OzmarsSelected;
    if (const int slot = indexOf(slots.IDSelected, id); slot >= 0) fillSlot(slots, slot, {});
    for (BuildingData& building : town(call).Building.Buildings) {
        if (building.OzmarSelectedBuilding.IDSelected == id) building.OzmarSelectedBuilding = {};
    }
}

// Checks a number against its table before indexing. As arguments are evaluated before mint runs,
// a bad kind or rarity refuses the call with nothing minted.
template <class Table>
const auto& prize(const Table& table, int index) {
    require(elementAt(table, index) != nullptr, "There is no such collectible.", Refusal::BadRequest);
    return table[index];
}

void mint(Call& call, int kind, std::string_view name, std::string_view rarity = {}) {
    mintAsset(
        call,
        {.kind = kind, .name = std::string(name), .rarity = std::string(rarity), .owner = accountOf(call)});
}

OzmarsInv ozmarEntry(Call& call, const Asset& asset) {
    const Champion ozmar = describe(call, asset);
    return {
        .OzmarsInventory = asset.name,
        .OzmarsRarity = asset.rarity,
        .OzmarsLevel = std::to_string(ozmar.level),
        .OzmarsID = asset.id,
        .OzmarsExp = std::to_string(ozmar.experience),
        .OzmarsStatus = std::to_string(ozmar.status),
        .ReceivedTime = asset.received,
        .ReducedTimeReceived = careerOf(call, asset.id).lockReduced,
    };
}

Heroes heroEntry(Call& call, const Asset& asset) {
    const Champion hero = describe(call, asset);
    const Career career = careerOf(call, asset.id);
    // The resting time is what remains at the time of the call, and 0 unless the hero rests. The
    // finish time is passed on as stored, so it may be the end of a task or of a rest.
    return {
        .HeroesInventory = asset.name,
        .HeroesRarity = asset.rarity,
        .HeroesLevel = std::to_string(hero.level),
        .HeroesID = asset.id,
        .HeroesExp = std::to_string(hero.experience),
        .HeroesStatus = std::to_string(hero.status),
        .HeroesRestingTime =
            hero.status == MissionStatus::RESTING ? secondsBetween(call.now(), career.until) : 0,
        .HeroeFinishTime = career.until,
        .ReceivedTime = asset.received,
        .ReducedTimeReceived = career.lockReduced,
    };
}

} // namespace

std::optional<Champion> findOzmar(Call& call, const std::string& id) {
    return findChampion(call, id, AssetKind::Ozmar);
}

std::optional<Champion> findHero(Call& call, const std::string& id) {
    // The free hero is no asset on the chain, so its id must be caught before the search, which
    // would not find it.
    return id == freeHeroId ? describe(town(call).FreeHeroe) : findChampion(call, id, AssetKind::Hero);
}

Champion requireIdleOzmar(Call& call, const std::string& id) {
    const std::optional<Champion> ozmar = findOzmar(call, id);
    // Ownership comes first because the checks after it read the champion.
    require(ozmar.has_value(), "You do not own that Ozmar.", Refusal::NotFound);
    require(!ozmar->locked, "That Ozmar arrived too recently.");
    require(ozmar->status == OzmarStatus::STATUS_NONE, "That Ozmar is in use.");
    return *ozmar;
}

Champion requireIdleHero(Call& call, const std::string& id) {
    const std::optional<Champion> hero = findHero(call, id);
    require(hero.has_value(), "You do not own that hero.", Refusal::NotFound);
    require(!hero->locked, "That hero arrived too recently.");
    require(hero->status != MissionStatus::RUNNING, "That hero is away.");
    return *hero;
}

int armySizeOf(Call& call, const Champion& hero) {
    // The champion carries its rarity as a number, which is turned back into the name that
    // armySize takes.
    return armySize(valueAt(rarities, hero.rarity).name, hero.level, bonusOf(call, BonusKind::ArmySizeBonus));
}

bool shortenLock(Call& call, const std::string& id) {
    Career* career = careerToChange(call, id);
    // The exchange returns the old flag, so the answer is true only for the call that sets it, and
    // false for a collectible the caller does not own.
    return career && !std::exchange(career->lockReduced, true);
}

void markHeroBusy(Call& call, const std::string& id, Instant expectedBack) {
    setHeroTask(call, id, true, expectedBack);
}

void markHeroResting(Call& call, const std::string& id, Instant until) {
    setHeroTask(call, id, false, until);
}

void releaseHero(Call& call, const std::string& id) {
    // An end at the present moment leaves no rest, since heroStatus wants a time still ahead.
    setHeroTask(call, id, false, call.now());
}

void grantExperience(Call& call, const std::string& id, int experience) {
    // Experience never falls through here, and a grant of nothing does not create a career.
    if (experience <= 0) return;
    if (id == freeHeroId) {
        trainFreeHero(town(call).FreeHeroe, experience);
    } else if (Career* career = careerToChange(call, id)) {
        career->earned = saturate(std::int64_t{career->earned} + experience);
        // Looked up after the new total is stored, so the level copied to the town is the new one.
        if (const std::optional<Champion> ozmar = findOzmar(call, id)) copyLevelToTown(call, *ozmar);
    }
}

void grantSlottedOzmarsExperience(Call& call, int experience) {
    // Walks the live list of ids while granting. That works because a grant rewrites the levels
    // beside the ids but not the ids themselves.
    for (const std::string& id : town(call).OzmarsSelected.IDSelected) {
        // An empty slot has the same id as the free hero.
        if (id != freeHeroId) grantExperience(call, id, experience);
    }
}

void grantOzmar(Call& call, int kind, int rarity) {
    mint(call, AssetKind::Ozmar, prize(ozmarKinds, kind).name, prize(rarities, rarity).name);
}

void grantHero(Call& call, int kind, int rarity) {
    mint(call, AssetKind::Hero, prize(heroKinds, kind).name, prize(rarities, rarity).name);
}

void grantTroopCollectible(Call& call, int type) {
    // The militia does have a name in the table, at index 0, so prize alone would let it through.
    require(type != 0, "The militia is no collectible.", Refusal::BadRequest);
    mint(call, AssetKind::Troop, prize(troopNames, type), rarities[AssetRarity::COMMON].name);
}

void grantSticker(Call& call, int type) {
    mint(call, AssetKind::Sticker, prize(stickerNames, type));
}

void grantTrophy(Call& call, std::string_view name) {
    mint(call, AssetKind::Trophy, name);
}

// Asks by id without an ownership check, since a burnt collectible is no longer among the caller's
// assets.
bool wasInUse(Call& call, const Asset& burnt) {
    return ozmarStatus(call, burnt.id) != OzmarStatus::STATUS_NONE || careerOf(call, burnt.id).busy;
}

int retire(Call& call, const Asset& burnt) {
    // Must be read before the career is erased. It leaves out the starting experience, which a
    // replacement gets anyway, so granting it to a fresh copy restores the same total.
    const int earned = careerOf(call, burnt.id).earned;
    call.own<CareerBook>().byAsset.erase(burnt.id);
    removeFromTown(call, burnt.id);
    return earned;
}

InventoryJson inventoryOf(Call& call) {
    InventoryJson inventory;
    for (const Asset& asset : assetsOf(call, accountOf(call))) {
        switch (asset.kind) {
        case AssetKind::Ozmar:
            inventory.Ozmars.push_back(ozmarEntry(call, asset));
            break;
        case AssetKind::Hero:
            inventory.Heroes.push_back(heroEntry(call, asset));
            break;
        case AssetKind::Troop:
            inventory.Troops.push_back({asset.name, asset.rarity, asset.id});
            break;
        case AssetKind::Sticker:
            inventory.Stickers.push_back({asset.name, asset.id});
            break;
        // Every kind not named above is listed as a trophy, so a new kind needs its own case to
        // appear elsewhere.
        default:
            inventory.Trophies.push_back({asset.name, asset.id});
        }
    }
    return inventory;
}

std::string inventoryReply(Call& call) {
    return toJson(inventoryOf(call));
}

} // namespace orvanta
