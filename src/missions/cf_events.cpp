/*
 * Keeps the event's windows and teams as the last calls brought them, and picks from them the
 * window that is open at this moment.
 */
#include "missions/cf_events.h"

#include "missions/missions_functions.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> CF_Events::GetAllEventMissions() {
    const auto reply = co_await get<CloudApi>().Call<remote::GetTotalMissions>({.loadingScreen = false});
    missions = reply.value_or(CFAllMissionsDTO{});
}

Task<> CF_Events::UpdateCurrentTeamPoints() {
    log().info("Start Get Total Playuers");
    const auto reply = co_await get<CloudApi>().Call<remote::GetTotalPlayers>();
    teams = reply.value_or(CFPlayersTeams{});
}

const CfMissionDTO* CF_Events::openMission(int level, int variant) const {
    // While the flag is off, windows loaded earlier count for nothing, whatever their times say.
    if (!isCaptureFlagEvent) return nullptr;
    return CF_Missions::TryGetActiveMissionByLevelVariant(missions, level, variant, now());
}

} // namespace orvanta
