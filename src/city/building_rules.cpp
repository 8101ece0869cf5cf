/*
 * Holds the rules and numbers for buildings: what an upgrade costs, how long it takes, what may
 * stop it, and what each level yields. The functions keep no state and work only on the records
 * passed in, with the time as an argument where it matters. Upgrade cost and duration both go
 * through shortened, which joins the player's bonuses with the Ozmar on the building. Sums that
 * could leave the int range are made in 64 bits and then saturated.
 */
#include "city/building_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {

// The rows stand in the order of BuildingKind, which is also their index, so a new kind needs its
// row at the same place. The nine percentages are looked up by the Ozmar's TypeSelected: type 3
// suits the Mine with 50 and the Sawmill with -25.
const std::array<BuildingFacts, BuildingKind::TOTAL_BUILDINGS> buildingFacts{{
    {"Mine",
     "Increase Iron Ratio",
     "Increased Iron Bonus",
     BonusKind::IronGenBonus,
     {25, 0, 0, 50, 0, -25, 0, 0, 0}},
    {"Sawmill",
     "Increase Wood Ratio",
     "Increased Wood Bonus",
     BonusKind::WoodGenBonus,
     {0, 50, 25, -25, 0, 0, 0, 0, 0}},
    {"Farm",
     "Increase Food Ratio",
     "Increased Food Bonus",
     BonusKind::FoodGenBonus,
     {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"City hall",
     "Set the maximum level for all buildings. Each level reduces the construction duration by 2%",
     "Increased Building Duration Bonus",
     BonusKind::BuildingDurationBonus,
     {0, -25, 0, 0, 0, 0, 50, 0, 25}},
    {"Warehouse",
     "Increase the resource storage.",
     "Increased Warehouse Bonus",
     BonusKind::WarehouseBonus,
     {50, 0, 0, 25, -25, 0, 0, 0, 0}},
    {"Barracks",
     "Every 5 levels, you unlock 1 slot to train units. It also reduces each level the training duration by "
     "2%.",
     "Increased Training Duration Bonus",
     BonusKind::TrainingTimeBonus,
     {0, 0, 0, 0, 25, 0, 0, -25, 50}},
    {"Housing",
     "Increase the population size.",
     "Increased Population Bonus",
     BonusKind::PoblationBonus,
     {-25, 0, 50, 0, 0, 0, 25, 0, 0}},
    {"Research",
     "Unlock new research, each level reduces the research duration by 2%.",
     "Increased Research Duration Bonus",
     BonusKind::ResearchDurationBonus,
     {0, 0, -25, 0, 0, 25, 0, 50, 0}},
    {"Wall",
     "Guarantee the defense of your town, each level increase the defense bonus by 2%.",
     "Increased Defense Bonus",
     BonusKind::DefenseBonus,
     {0, 25, 0, 0, 50, 0, -25, 0, 0}},
}};

namespace {

// The player's bonus and the Ozmar's percentage are added first and applied once, not one after
// the other.
int shortened(int value, int bonusKind, int kind, const BuildingData& building, const BonusData& bonus) {
    const auto percent = std::int64_t{totalBonus(bonus, bonusKind)} + powerUpBonus(kind, building);
    return CalculateModifiedBonus(value, saturate(percent));
}

// `current` marks the row of the level already reached. At level 3 the warehouse has two steps
// behind it: the current row shows the base plus 200, and a coming row the base plus 220.
std::string effectAt(int kind, int level, bool current, LevelTable table) {
    constexpr float advertisedWarehouseStep = 110;
    const float steps = static_cast<float>(level) - 1;
    switch (kind) {
    case BuildingKind::IRON:
    case BuildingKind::WOOD:
    case BuildingKind::FOOD:
        return formatNumber(productionRate(level, 0)) + "/min";
    case BuildingKind::STORAGE:
        return formatNumber(current ? warehouseSizeAt(level)
                                    : baseWareHouse + advertisedWarehouseStep * steps) +
               " Size";
    case BuildingKind::HOUSING:
        return fmt::format("{} Population", populationAt(level));
    default:
        if (table == LevelTable::UpgradePanel || kind == BuildingKind::WALL) {
            return fmt::format("{}%", levelBonus(kind, level));
        }
        // Half a percent for each level above the first: a coming level 6 shows 2.5%, while the
        // current row is cut to a whole number.
        return formatNumber(current ? static_cast<float>(saturate(steps / 2)) : steps / 2) + "%";
    }
}

} // namespace

bool hasOzmar(const BuildingData& building) {
    return building.OzmarSelectedBuilding.IDSelected != "0";
}

// The end counts as locked: exactly three days after TimeSelected the Ozmar still has to stay.
bool powerUpLocked(const BuildingData& building, Instant now) {
    return building.OzmarSelectedBuilding.TimeSelected + powerUpLock >= now;
}

// Rarity sets the base and suitability modifies it. A Mine with an Ozmar of rarity 2, type 3 and
// level 4 has a base of 5 * (2 + 1) = 15, which is then raised by 50 + 4 = 54 percent. A kind
// outside the table, such as NONE, gives 0.
int powerUpBonus(int kind, const BuildingData& building) {
    const BuildingFacts* facts = elementAt(buildingFacts, kind);
    if (!facts || !hasOzmar(building)) return 0;
    const OzmarsSelectedBuilding& ozmar = building.OzmarSelectedBuilding;
    const int byRarity = saturate(powerUpPercentPerRarity * (std::int64_t{ozmar.RaritySelected} + 1));
    const auto suitability =
        std::int64_t{valueAt(facts->BuildingsBenefit, ozmar.TypeSelected)} + ozmar.LevelSelected;
    return withBonus(byRarity, saturate(suitability));
}

UpgradeCost upgradeCost(int kind, const BuildingData& building, const BonusData& bonus) {
    const int cost =
        shortened(building.CurrentRequiredRess, BonusKind::BuildingCostBonus, kind, building, bonus);
    // The level is the one before the upgrade. With a cost of 1000, level 29 pays 1000 wood and
    // 500 iron, and level 30 pays 100 gold. Integer division drops the rest, so 1009 is still 100
    // gold.
    if (building.BuildingLevel >= firstGoldLevel) return {.gold = cost / unitsPerUpgradeGold};
    return {.wood = cost, .iron = cost / 2};
}

int upgradeSeconds(int kind, const BuildingData& building, const BonusData& bonus) {
    return shortened(building.TimeBuilding, BonusKind::BuildingDurationBonus, kind, building, bonus);
}

int countRunningUpgrades(const TotalBuildingsData& town, Instant now) {
    return saturate(std::ranges::count_if(town.Buildings, [now](const BuildingData& building) {
        // An upgrade whose time is up no longer counts, even while its flag is still set, so the
        // next one need not wait for the finish to be reported.
        return building.UpgradingBuilding && building.CurrentTimeToFinish > now;
    }));
}

// The order decides which message the player sees when several reasons apply. A building may be
// upgraded while its level equals the City hall's: with a City hall of 5, a Mine goes from 5 to 6
// but not on to 7.
std::string_view upgradeRefusal(const UpgradeSituation& situation) {
    const UpgradeCost& cost = situation.cost;
    if (situation.upgradesRunning >= (situation.premium ? 2 : 1)) return "Upgrade already in progress";
    if (situation.level >= maxBuildingLevel) return "Max level reached.";
    if (situation.level > situation.cityHallLevel) {
        return "You must increase the city hall to be able to continue increasing levels.";
    }
    // Each level asks only for what it is paid in, so a balance below nothing does not stop a wooden upgrade.
    if (situation.level < firstGoldLevel) {
        const bool enough = situation.wood >= static_cast<float>(cost.wood) &&
                            situation.iron >= static_cast<float>(cost.iron);
        return enough ? "" : "Not enough resources.";
    }
    // The balance is kept in hundredths of gold and the cost in whole gold, so they must be
    // brought to one unit before they are compared.
    return situation.balance < hundredths(cost.gold) ? "Not enough gold." : "";
}

int reduceTimePrice(const BuildingData& building, const BonusData& bonus) {
    const int percent = totalBonus(bonus, BonusKind::BuildingDurationBonus);
    // The added 1 is the least price: 119 seconds cost 1 gold, 120 cost 2, and 600 cost 6.
    return CalculateModifiedBonus(building.TimeBuilding, percent) / reduceTimeSecondsPerGold + 1;
}

int reduceCostPrice(const BuildingData& building, const BonusData& bonus) {
    const int percent = totalBonus(bonus, BonusKind::BuildingCostBonus);
    // Rounds down with nothing added: 1000 and 1003 units both cost 250 gold.
    return CalculateModifiedBonus(building.CurrentRequiredRess, percent) / reduceCostUnitsPerGold;
}

bool reductionsOffered(const BuildingData& building) {
    return building.BuildingLevel < maxBuildingLevel && !building.UpgradingBuilding;
}

// Counts the levels above the first, so level 1 adds nothing and a City hall at level 5 adds 2 * 4
// = 8 percent. Kinds without such a bonus get 0.
int levelBonus(int kind, int level) {
    const bool shortensTime =
        kind == BuildingKind::CITY || kind == BuildingKind::BARRACKS || kind == BuildingKind::RESEARCH;
    const int perLevel = shortensTime ? 2 : kind == BuildingKind::WALL ? 1 : 0;
    return saturate(perLevel * (std::int64_t{level} - 1));
}

float warehouseSizeAt(int level) {
    constexpr float perLevel = 100;
    return baseWareHouse + perLevel * static_cast<float>(level) - perLevel;
}

int populationAt(int level) {
    constexpr float growth = 1.2F;
    // The power becomes a whole number before it is multiplied, so the population is a multiple of
    // basePoblation. Level 2 gives about 2.3, hence twice the base.
    return saturate(std::int64_t{basePoblation} * saturate(power(static_cast<float>(level), growth)));
}

std::array<std::string, 4> levelRows(int kind, int level, LevelTable table) {
    std::array<std::string, 4> rows;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int shown = saturate(std::int64_t{level} + row);
        rows[row] = fmt::format("{}Level {}: {}", row == 0 ? "Current " : "", shown,
                                effectAt(kind, shown, row == 0, table));
    }
    return rows;
}

} // namespace orvanta
