#pragma once

#include "missions/event_records.h"

namespace orvanta {

/// What `EventsConfig::typeEvent` names. The game itself only tells the team event from the others.
struct EventType {
    enum : int { Production = 1, Building, Training, Research, CaptureFlagType };
};

inline constexpr std::string_view eventDatePattern = "dd/MM/yyyy";

struct ParsedEvent {
    int typeEvent = 0;
    Instant startUtc;
    Instant endUtcExclusive;
    std::string tabText;

    bool IsActive(Instant nowUtc) const { return startUtc <= nowUtc && nowUtc < endUtcExclusive; }
};

/// No value when either date is not in the calendar's form.
std::optional<ParsedEvent> TryParseEvent(const EventsConfig& raw);

namespace CF_Missions {

/// The first window that is open for a stage's card, both counted from 1, or null. Its ends are not in it.
const CfMissionDTO* TryGetActiveMissionByLevelVariant(const CFAllMissionsDTO& data, int level, int variant,
                                                      Instant now);

bool FinishesBeforeWindowEnd(const CfMissionDTO& mission, int durationSeconds, Instant now);

struct WonWindows {
    int teamA = 0;
    int teamB = 0;
};

/// Counts the windows that have ended; a tie counts for neither team.
WonWindows GetCompletedMissionsWinPoints(const CFAllMissionsDTO& data, Instant now);

} // namespace CF_Missions

namespace CF_Teams {

struct Standing {
    std::string team;
    int points = 0;
    /// Counted from 0.
    int rank = 0;
};

std::optional<Standing> TryGetTeamPointsAndRank(const CFPlayersTeams& data, std::string_view playerId);

} // namespace CF_Teams

} // namespace orvanta
