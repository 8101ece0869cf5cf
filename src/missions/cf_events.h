#pragma once

#include "collection/inventory_rules.h"
#include "engine/component.h"
#include "missions/event_rules.h"

namespace orvanta {

/// The capture-the-flag event: whether it runs, which `EventBonus` decides, and its windows and teams.
/// A load that fails leaves its record empty.
class CF_Events : public Component {
public:
    static constexpr int CaptureFlagType = EventType::CaptureFlagType;
    static constexpr int heroeRewardEvent_1 = Heroe::HARALD;
    static constexpr int heroeRewardEvent_2 = Heroe::RAGNAR;

    explicit CF_Events(Node& parent) : Component(parent, "CF_Events") {}

    Task<> GetAllEventMissions();
    Task<> UpdateCurrentTeamPoints();

    /// The window that is open now for a stage's card, both counted from 1, or null.
    const CfMissionDTO* openMission(int level, int variant) const;

    bool isCaptureFlagEvent = false;
    /// Which of the calendar's team events is running, counted from 0; -1 for none.
    int currentEventType = 0;
    Instant startEventDate = now();
    Instant endEventDate = now();

    CFAllMissionsDTO missions;
    CFPlayersTeams teams;
    /// The ended windows that each team won.
    int totalPointsTeamA = 0;
    int totalPointsTeamB = 0;
};

} // namespace orvanta
