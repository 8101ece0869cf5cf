#pragma once

#include "engine/json.h"

namespace orvanta {

/// One row of the event calendar. Both of its days belong to the event.
struct EventsConfig {
    int typeEvent = 0;
    std::string startDate;
    std::string endDate;
    std::string textTab;
};
ORVANTA_RECORD(EventsConfig, typeEvent, startDate, endDate, textTab)

struct TotalEvents {
    std::vector<EventsConfig> TotalEventsData;
};
ORVANTA_RECORD(TotalEvents, TotalEventsData)

/// A window of the capture-the-flag event, in which one mission card scores for the teams.
struct CfMissionDTO {
    std::int64_t MissionId = 0;
    Instant StartsAtUtc;
    Instant EndsAtUtc;
    int Slot = 0;
    /// The stage and its card, both counted from 1.
    int Level = 0;
    int Variant = 0;
    std::int64_t PointsA = 0;
    std::int64_t PointsB = 0;
};
ORVANTA_RECORD(CfMissionDTO, MissionId, StartsAtUtc, EndsAtUtc, Slot, Level, Variant, PointsA, PointsB)

struct CFAllMissionsDTO {
    std::vector<CfMissionDTO> Missions;
};
ORVANTA_RECORD(CFAllMissionsDTO, Missions)

struct CFPlayerDTO {
    std::string PlayerId;
    /// "A" or "B".
    std::string Team;
    int Points = 0;
    std::int64_t UpdatedAt = 0;
};
ORVANTA_RECORD(CFPlayerDTO, PlayerId, Team, Points, UpdatedAt)

struct CFPlayersTeams {
    int Total = 0;
    int Limit = 0;
    int Offset = 0;
    /// Best first.
    std::vector<CFPlayerDTO> Players;
};
ORVANTA_RECORD(CFPlayersTeams, Total, Limit, Offset, Players)

} // namespace orvanta
