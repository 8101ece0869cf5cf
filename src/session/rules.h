#pragma once

#include "session/snapshot_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

/// Indices into `ResourcesData::ResourcesValue`.
struct Resource {
    enum : int { GOLD, IRON, WOOD, FOOD, COUNT };
};

/// Indices into `BonusData::TotalBonus`.
struct BonusKind {
    enum : int {
        FoodGenBonus,
        IronGenBonus,
        WoodGenBonus,
        PoblationBonus,
        WarehouseBonus,
        BuildingCostBonus,
        BuildingDurationBonus,
        ResearchCostBonus,
        ResearchDurationBonus,
        ArmySizeBonus,
        MissionDurationBonus,
        RestingTimeBonus,
        MissionChanceBonus,
        MissionExperienceBonus,
        ResourceEarningsBonus,
        ResourceChanceBonus,
        TroopEfficencyBonus,
        MissionHonorBonus,
        MissionGoldBonus,
        TrainingTimeBonus,
        TrainingCostBonus,
        PowerCostBonus,
        PowerDurationBonus,
        PasiveIncreaseBonus,
        MissionDifficult,
        DefenseBonus,
        COUNT
    };

    static constexpr std::array<std::string_view, COUNT> BonusText{
        "Food Generation",  "Iron Generation",   "Wood Generation", "Population",         "Warehouse",
        "Building Cost",    "Building Duration", "Research Cost",   "Research Duration",  "Army Size",
        "Mission Duration", "Resting Time",      "Mission Chance",  "Mission Experience", "Resource Earnings",
        "Resource Chance",  "Troop Efficency",   "Mission Honor",   "Mission Gold",       "Training Time",
        "Training Cost",    "Power Cost",        "Power Duration",  "Pasive Increase",    "Mission Difficult",
        "Defense"};
};

/// The states of a mission. Researches, daily quests and premium features use the same numbers.
struct MissionStatus {
    enum : int { STOPPED, RUNNING, COMPLETE, FAILED, RESTING, CLAIMED, NONE = 99 };
};

/// What `PremiumFeaturesData::typeSelected` names.
struct PremiumKind {
    enum : int { BUILDINGS, RESEARCH, TRAINING };
};

inline constexpr std::string_view gameVersion = "V11.0.0";
inline constexpr std::string_view goldCurrencyId = "827";
inline constexpr std::string_view seasonEndPattern = "dd/MM/yyyy HH:mm:ss";
inline constexpr int avatarCount = 28;
inline constexpr int nameColorCount = 30;

inline constexpr int basePoblation = 15;
inline constexpr float baseWareHouse = 500;
inline constexpr float baseRatio = 8;

/// A price in whole gold as the hundredths that balances count.
constexpr std::int64_t hundredths(std::int64_t gold) {
    return gold * 100;
}

/// A cost or a duration shortened by a bonus percentage. Single precision makes some results one less
/// than the exact quotient, and both sides of the wire rely on that.
int CalculateModifiedBonus(int tInicial, int bonus);

/// Hours are not capped; a negative count reads 00:00:00.
std::string convertToHHMMSS(int inSeconds);

/// value + value × percent / 100: truncated for integers, in single precision for floats.
int withBonus(int value, int percent);
float withBonus(float value, int percent);

/// 0 for a kind that the record lacks.
int totalBonus(const BonusData& bonus, int kind);

bool premiumRuns(const PremiumFeaturesData& premium, int kind);

/// A building that produces a resource, and the bonus that speeds it up.
struct Producer {
    int building;
    int resource;
    int bonus;
};

/// Mine, sawmill and farm, in the order of their building kinds.
inline constexpr std::array<Producer, 3> producers{{
    {0, Resource::IRON, BonusKind::IronGenBonus},
    {1, Resource::WOOD, BonusKind::WoodGenBonus},
    {2, Resource::FOOD, BonusKind::FoodGenBonus},
}};

/// What a producer of that level makes in a minute.
float productionRate(int level, int bonus);

/// The amount after one more second of production. One that is above the warehouse size stays as it is.
float produceOneSecond(float amount, float ratePerMinute, float warehouseSize);

/// The same for many seconds; stops early once the warehouse is full.
float produce(float amount, float ratePerMinute, float warehouseSize, int seconds);

} // namespace orvanta
