/*
 * Stores one week's outcome at the same index of four parallel lists.
 */
#include "city/defense_records.h"

#include <algorithm>

namespace orvanta {

void HistoryWallData::loadData(const DefenseData& data, bool statusMission, int levelReached,
                               const Losses& buildingsReduced, int index) {
    // The shortest list sets the bound, so an index is written to all four or to none.
    const auto slots = std::min({std::ssize(HistoryWall), std::ssize(SuccessDefense),
                                 std::ssize(LevelReached), std::ssize(BuildingsReduced)});
    if (index < 0 || index >= slots) return;
    HistoryWall[index] = data;
    SuccessDefense[index] = statusMission;
    LevelReached[index] = levelReached;
    BuildingsReduced[index].assign(buildingsReduced.begin(), buildingsReduced.end());
}

} // namespace orvanta
