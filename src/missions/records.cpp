/*
 * Files finished missions into a history of fixed places, either at a given index or after moving
 * the entries down by one; a bad index throws.
 */
#include "missions/records.h"

#include <algorithm>

namespace orvanta {

void HistoryMissions::store(int index, MissionsData mission, int status) {
    mission.isReducedTime = 0;
    mission.isIncreasedChanche = 0;
    mission.MissionFinishTime = {};
    Data.at(index) = std::move(mission);
    StatusMission.at(index) = status;
}

void HistoryMissions::shiftAndStore(int index, MissionsData mission, int status) {
    // The shift leaves the last place moved from, so it holds a valid entry again only if `index`
    // names it.
    std::shift_left(Data.begin(), Data.end(), 1);
    std::shift_left(StatusMission.begin(), StatusMission.end(), 1);
    store(index, std::move(mission), status);
}

} // namespace orvanta
