#pragma once

#include "engine/json.h"

#include <array>

namespace orvanta {

/// One week at the wall.
struct DefenseData {
    /// Empty in an unused slot of the history.
    std::string CurrentWeek;
    int CurrentLevel = 0;
    /// Resource points that the week asks for; its thirds are the donation thresholds.
    int CostNeeded = 0;
    /// Each troop is worth 100 / Difficult points of chance.
    int Difficult = 0;
    int QuantityRessSaved = 0;
    /// Honour that a defeat costs; each threshold reached saves a third of it.
    int HonorReduced = 0;
    float CurrentSuccess = 0;
    bool IsIncreasedChance = false;
    std::vector<int> QuantityTypeTroops;
    std::string HeroeID;
    bool HeroeSet = false;
};
ORVANTA_RECORD(DefenseData, CurrentWeek, CurrentLevel, CostNeeded, Difficult, QuantityRessSaved, HonorReduced,
               CurrentSuccess, IsIncreasedChance, QuantityTypeTroops, HeroeID, HeroeSet)

/// The last ten weeks, one entry a week.
struct HistoryWallData {
    static constexpr int weekCount = 10;
    static constexpr int noBuilding = 99;
    using Losses = std::array<int, 3>;

    /// Copies a week into a slot. An index that the record lacks changes nothing.
    void loadData(const DefenseData& data, bool statusMission, int levelReached,
                  const Losses& buildingsReduced, int index);

    std::vector<DefenseData> HistoryWall;
    std::vector<bool> SuccessDefense;
    std::vector<int> LevelReached;
    /// Three building kinds a week, which each lost a level.
    std::vector<std::vector<int>> BuildingsReduced;
};
ORVANTA_RECORD(HistoryWallData, HistoryWall, SuccessDefense, LevelReached, BuildingsReduced)

struct TotalDefenseData {
    orvanta::DefenseData DefenseData;
    HistoryWallData HistoryWall;
};
ORVANTA_RECORD(TotalDefenseData, DefenseData, HistoryWall)

/// A donation: iron, wood, food and whole gold.
struct SaveRess {
    std::vector<int> QuantityRess;
};
ORVANTA_RECORD(SaveRess, QuantityRess)

struct SaveTroops {
    std::vector<int> QuantityTypeTroops;
    std::string HeroeID;
};
ORVANTA_RECORD(SaveTroops, QuantityTypeTroops, HeroeID)

} // namespace orvanta
