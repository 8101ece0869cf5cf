/*
 * Holds the rules of events as functions without state: each works on the records and the moment
 * it is given, so the caller supplies the clock. They turn calendar rows into time spans, find and
 * score the windows of the team event, and look up a player's standing.
 */
#include "missions/event_rules.h"

#include <algorithm>

namespace orvanta {

std::optional<ParsedEvent> TryParseEvent(const EventsConfig& raw) {
    const auto firstDay = parseDate(raw.startDate, eventDatePattern);
    const auto lastDay = parseDate(raw.endDate, eventDatePattern);
    if (!firstDay || !lastDay) return std::nullopt;
    // The last day belongs to the event, so the span ends one day after it begins: an event from
    // the 3rd to the 3rd lasts 24 hours.
    return ParsedEvent{raw.typeEvent, *firstDay, *lastDay + std::chrono::days{1}, raw.textTab};
}

const CfMissionDTO* CF_Missions::TryGetActiveMissionByLevelVariant(const CFAllMissionsDTO& data, int level,
                                                                   int variant, Instant now) {
    const auto found = std::ranges::find_if(data.Missions, [&](const CfMissionDTO& mission) {
        return mission.Level == level && mission.Variant == variant && mission.StartsAtUtc < now &&
               now < mission.EndsAtUtc;
    });
    // The pointer leads into `data.Missions` and holds only while that list is neither changed nor
    // destroyed.
    return found == data.Missions.end() ? nullptr : &*found;
}

bool CF_Missions::FinishesBeforeWindowEnd(const CfMissionDTO& mission, int durationSeconds, Instant now) {
    // Ending exactly with the window still counts: 600 seconds fit when 600 are left.
    return now + std::chrono::seconds{durationSeconds} <= mission.EndsAtUtc;
}

CF_Missions::WonWindows CF_Missions::GetCompletedMissionsWinPoints(const CFAllMissionsDTO& data,
                                                                   Instant now) {
    WonWindows won;
    for (const CfMissionDTO& mission : data.Missions) {
        // A window that ends at this very moment is not counted yet.
        if (mission.EndsAtUtc >= now) continue;
        if (mission.PointsA > mission.PointsB) ++won.teamA;
        if (mission.PointsB > mission.PointsA) ++won.teamB;
    }
    return won;
}

std::optional<CF_Teams::Standing> CF_Teams::TryGetTeamPointsAndRank(const CFPlayersTeams& data,
                                                                    std::string_view playerId) {
    const auto found = std::ranges::find(data.Players, playerId, &CFPlayerDTO::PlayerId);
    if (playerId.empty() || found == data.Players.end()) return std::nullopt;
    return Standing{found->Team, found->Points, static_cast<int>(found - data.Players.begin())};
}

} // namespace orvanta
