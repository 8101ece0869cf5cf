#pragma once

// The kinds of collectible, with their names and pictures, and the rules that follow from level and rarity.

#include "session/rules.h"

#include <array>
#include <string>
#include <string_view>

namespace orvanta {

/// Collectibles carry their rarity as a text; `rarityCode` turns it into one of these.
struct AssetRarity {
    enum : int { COMMON, UNCOMMON, RARE, EPIC, LEGENDARY };
};

struct RarityTraits {
    std::string_view name;
    /// Troops that a hero leads at level 1.
    int armySize;
    /// Percent of mission gold that an Ozmar adds from its slot, before its level.
    int goldBonus;
    /// Percent by which an Ozmar's passive grows.
    int passiveMultiplier;
    /// Gold to power a building up with an Ozmar.
    int powerUpCost;
    /// Gold to shorten the lock on a new arrival.
    int lockReductionCost;
};

inline constexpr std::array<RarityTraits, 5> rarities{{
    {"Common", 10, 5, 100, 50, 15},
    {"Uncommon", 20, 15, 200, 100, 50},
    {"Rare", 30, 50, 300, 250, 150},
    {"Epic", 40, 150, 400, 500, 500},
    {"Legendary", 50, 500, 500, 1000, 1500},
}};

/// -1 for a text that names no rarity.
int rarityCode(std::string_view rarity);
/// Every number is 0 for a text that names no rarity.
RarityTraits rarityTraits(std::string_view rarity);

struct Civilization {
    enum : int { GREEKS = 1, EGYPTIANS, NORDICS };
};

/// By civilisation code minus 1.
inline constexpr std::array<std::string_view, 3> civilizationNames{"Greeks", "Egyptians", "Nordics"};

/// Empty for no civilisation.
std::string_view civilizationName(int civilization);

struct OzmarKind {
    enum : int { ZEUS, POSEIDON, HADES, ANUBIS, OSIRIS, ISIS, THOR, LOKI, ODIN, COUNT, NONE = 99 };

    /// Indices into `BonusData::OzmarsBonus`: each passive has the number of its kind.
    enum : int {
        OZMAR_TRAINING_SPEED,
        OZMAR_WOOD_GEN,
        OZMAR_MISSION_SUCCESS,
        OZMAR_IRON_GEN,
        OZMAR_TRAINING_COST,
        OZMAR_RESEARCH_SPEED,
        OZMAR_BUILDING_COST,
        OZMAR_FOOD_GEN,
        OZMAR_MISSION_SPEED
    };

    /// The kind that a season awards.
    static constexpr int bonusOzmar = ISIS;
};

struct OzmarStatus {
    enum : int { STATUS_NONE, STATUS_PASIVE, STATUS_BUILDING };
};

struct OzmarTraits {
    std::string_view name;
    int civilization;
    std::string_view passive;
    int passiveKind;
    int passivePercent;
    std::string_view picture;
};

/// By `OzmarKind`. Filters and blends number the kinds from 1.
inline constexpr std::array<OzmarTraits, OzmarKind::COUNT> ozmarKinds{{
    {"Zeus", Civilization::GREEKS, "Training Speed", BonusKind::TrainingTimeBonus, 5, "ozmar/zeus"},
    {"Poseidon", Civilization::GREEKS, "Wood Generation", BonusKind::WoodGenBonus, 5, "ozmar/poseidon"},
    {"Hades", Civilization::GREEKS, "Mission Success", BonusKind::MissionChanceBonus, 5, "ozmar/hades"},
    {"Anubis", Civilization::EGYPTIANS, "Iron Generation", BonusKind::IronGenBonus, 5, "ozmar/anubis"},
    {"Osiris", Civilization::EGYPTIANS, "Training Cost", BonusKind::TrainingCostBonus, 5, "ozmar/osiris"},
    {"Isis", Civilization::EGYPTIANS, "Research Speed", BonusKind::ResearchDurationBonus, 10, "ozmar/isis"},
    {"Thor", Civilization::NORDICS, "Building Cost", BonusKind::BuildingCostBonus, 5, "ozmar/thor"},
    {"Loki", Civilization::NORDICS, "Food Generation", BonusKind::FoodGenBonus, 5, "ozmar/loki"},
    {"Odin", Civilization::NORDICS, "Mission Speed", BonusKind::MissionDurationBonus, 5, "ozmar/odin"},
}};

/// -1 for a name that is no Ozmar's.
int ozmarKindOf(std::string_view name);
/// Empty for a name that is no Ozmar's.
std::string_view ozmarPicture(std::string_view name);

struct HeroTraits {
    std::string_view name;
    int civilization;
    std::string_view picture;
};

/// In the order of filters and blends, which number them from 1.
inline constexpr std::array<HeroTraits, 6> heroKinds{{
    {"Odysseus", Civilization::GREEKS, "hero/odysseus"},
    {"Achilles", Civilization::GREEKS, "hero/achilles"},
    {"Keops", Civilization::EGYPTIANS, "hero/keops"},
    {"Ramses II", Civilization::EGYPTIANS, "hero/ramses-ii"},
    {"Ragnar", Civilization::NORDICS, "hero/ragnar"},
    {"Harald", Civilization::NORDICS, "hero/harald"},
}};

/// The hero that every player has. It is no collectible and belongs to no civilisation.
inline constexpr HeroTraits freeHero{"General", 0, "hero/general"};
inline constexpr std::string_view freeHeroId = "0";
inline constexpr std::string_view freeHeroRarity = rarities.front().name;

/// The position in `heroKinds`, or -1.
int heroKindOf(std::string_view name);
/// The free hero's traits for any name that is no collectible hero's.
HeroTraits heroTraits(std::string_view name);

/// The numbering of heroes in prize lists: three places for each civilisation, the last of them vacant.
struct Heroe {
    enum : int { ODYSSEUS = 0, ACHILLES = 1, RAMSES_II = 3, KEOPS = 4, HARALD = 6, RAGNAR = 7, NONE = 99 };

    static constexpr std::array<std::string_view, 9> nameHeroes{
        "Odysseus", "Achilles", "", "Ramses II", "Keops", "", "Harald", "Ragnar", ""};
};

/// The troops that a hero leads. Cards show it without the bonus.
int armySize(std::string_view rarity, int level, int armySizeBonus = 0);

using ExperienceTable = std::array<int, 100>;

/// A collectible of level L holds at least entry L - 1, and gains a level at entry L.
ExperienceTable experienceThresholds();

/// When a collectible that reached the account may first be used.
Instant receiveLockEnd(Instant received, bool reduced);

/// By sticker type: Halloween, then the seasons.
inline constexpr std::array<std::string_view, 7> stickerNames{
    "Halloween Sticker",  "Orvanta - Season 1", "Orvanta - Season 2", "Orvanta - Season 3",
    "Orvanta - Season 4", "Orvanta - Season 5", "Orvanta - Season 6"};

inline constexpr std::string_view magicCoinName = "Magic Coin - Season 5";
inline constexpr int trophySeasons = 5;
inline constexpr int trophyRanks = 5;

/// The lowest place that earns a trophy. Seasons count from 1; ranks from 0, the best.
int trophyPlace(int season, int rank);
/// "Season 2 - TOP 10".
std::string trophyName(int season, int rank);

/// Percent of mission gold.
constexpr int trophyBonus(int rank) {
    return trophyRanks - rank;
}

} // namespace orvanta
