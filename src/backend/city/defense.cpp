#include "backend/balance.h"
#include "backend/city/endpoints.h"
#include "city/defense_records.h"
#include "city/defense_rules.h"
#include "city/training_rules.h"

namespace orvanta {
namespace {

HistoryWallData emptyHistory() {
    constexpr int weeks = HistoryWallData::weekCount;
    const std::vector<int> noLosses(HistoryWallData::Losses{}.size(), HistoryWallData::noBuilding);
    return {
        .HistoryWall = std::vector<DefenseData>(weeks),
        .SuccessDefense = std::vector<bool>(weeks),
        .LevelReached = std::vector<int>(weeks),
        .BuildingsReduced = std::vector(weeks, noLosses),
    };
}

struct WallBook {
    static constexpr std::string_view documentName = "wall";
    Instant weekStart;
    DefenseData week{.CurrentLevel = 1};
    HistoryWallData history = emptyHistory();
};
ORVANTA_RECORD(WallBook, weekStart, week, history)

DefenseData newWeek(Instant start, int level) {
    using namespace balance::city;
    return {
        .CurrentWeek = formatDate(start, "yyyy-MM-dd"),
        .CurrentLevel = level,
        .CostNeeded = defenseCostPerLevel * level,
        .Difficult = defenseBaseDifficulty + defenseDifficultyPerLevel * level,
        .HonorReduced = defenseHonorLossPerLevel * level,
        .QuantityTypeTroops = std::vector<int>(troopTypeCount),
    };
}

std::string currentAttackReply(Call& call) {
    WallBook& wall = call.own<WallBook>();
    if (const Instant start = startOfDefenseWeek(call.now()); start > wall.weekStart) {
        wall.weekStart = start;
        wall.week = newWeek(start, wall.week.CurrentLevel);
    }
    return toJson(TotalDefenseData{wall.week, wall.history});
}

} // namespace

void addDefense(Rulebook& rulebook) {
    rulebook.endpoints["GetCurrentAttack"] = currentAttackReply;
}

} // namespace orvanta
