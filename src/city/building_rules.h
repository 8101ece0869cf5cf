#pragma once

#include "session/rules.h"

namespace orvanta {

/// Indices into `TotalBuildingsData::Buildings`. They are not the resource indices.
struct BuildingKind {
    enum : int {
        IRON,
        WOOD,
        FOOD,
        CITY,
        STORAGE,
        BARRACKS,
        HOUSING,
        RESEARCH,
        WALL,
        TOTAL_BUILDINGS,
        NONE = 99
    };
};

struct BuildingFacts {
    std::string_view buildingText;
    std::string_view ShortDescription;
    std::string_view BenefitDescription;
    /// The bonus that a power-up raises.
    int bonusKind;
    /// How well each kind of Ozmar suits the building, in percent.
    std::array<int, 9> BuildingsBenefit;
};

extern const std::array<BuildingFacts, BuildingKind::TOTAL_BUILDINGS> buildingFacts;

inline constexpr int maxBuildingLevel = 35;
/// From this level on, upgrades cost gold and no resources.
inline constexpr int firstGoldLevel = 30;
/// What a bought reduction takes off the next upgrade's time or cost.
inline constexpr int reductionPercent = 50;
/// From `firstGoldLevel` on, an upgrade costs a gold for every so many units of its cost.
inline constexpr int unitsPerUpgradeGold = 10;
/// A bought reduction of the time costs a gold, and one more for every so many seconds of the upgrade.
inline constexpr int reduceTimeSecondsPerGold = 120;
/// A bought reduction of the cost costs a gold for every so many units of the upgrade's cost.
inline constexpr int reduceCostUnitsPerGold = 4;
/// What an Ozmar on a building adds to its bonus for the lowest rarity, and for each step above it.
inline constexpr int powerUpPercentPerRarity = 5;
/// For how long an Ozmar must stay on a building.
inline constexpr std::chrono::days powerUpLock{3};

/// The body of the two power-up endpoints.
struct PowerUpBuilding {
    std::string OzmarID;
    int BuildingType = 0;
};
ORVANTA_RECORD(PowerUpBuilding, OzmarID, BuildingType)

struct UpgradeCost {
    int wood = 0;
    int iron = 0;
    int gold = 0;
};

/// All that decides whether an upgrade may start.
struct UpgradeSituation {
    int level = 0;
    int cityHallLevel = 0;
    int upgradesRunning = 0;
    bool premium = false;
    UpgradeCost cost;
    float wood = 0;
    float iron = 0;
    std::int64_t balance = 0;
};

bool hasOzmar(const BuildingData& building);
bool powerUpLocked(const BuildingData& building, Instant now);

/// The percentage by which the building's Ozmar shortens an upgrade and raises the building's own bonus.
int powerUpBonus(int kind, const BuildingData& building);

UpgradeCost upgradeCost(int kind, const BuildingData& building, const BonusData& bonus);
int upgradeSeconds(int kind, const BuildingData& building, const BonusData& bonus);
int countRunningUpgrades(const TotalBuildingsData& town, Instant now);

/// The first reason against the upgrade, or an empty text.
std::string_view upgradeRefusal(const UpgradeSituation& situation);

// In whole gold. Neither price takes the power-up into account.
int reduceTimePrice(const BuildingData& building, const BonusData& bonus);
int reduceCostPrice(const BuildingData& building, const BonusData& bonus);
bool reductionsOffered(const BuildingData& building);

/// What the levels of the City hall, the Barracks, Research and the Wall add to their bonus, in percent.
int levelBonus(int kind, int level);
float warehouseSizeAt(int level);
int populationAt(int level);

/// The two panels disagree about the City hall, the Barracks and Research.
enum class LevelTable { UpgradePanel, InfoPanel };

/// "Current Level 5: 8%", and then the next three levels.
std::array<std::string, 4> levelRows(int kind, int level, LevelTable table);

} // namespace orvanta
