#pragma once

#include "engine/component.h"
#include "missions/event_records.h"
#include "missions/rules.h"
#include "missions/screens/reward_labels.h"
#include "missions/screens/team_scores.h"

namespace orvanta {

/// One of a stage's two missions.
struct MissionCard : Panel {
    using Panel::Panel;

    void drawStatus(int status, int remainingSeconds);

    Image monsterImg{this, "monsterImg"};
    Label MonsterName{this, "MonsterName"};
    Label Dificult{this, "Dificult"};
    Label MissionDuration{this, "MissionDuration"};
    RewardLabels rewards{this, "rewards"};
    TeamScores eventMission{this, "eventMission", hidden};

    Panel BackgTime{this, "BackgTime", hidden};
    Label TimeRemaining{this, "TimeRemaining"};
    Panel CompletedText{this, "CompletedText", hidden};
    Panel ClaimButton{this, "ClaimButton", hidden};
    Panel button{this, "button", hidden};
    Panel SkipMission{this, "SkipMission", hidden};
};

/// The two missions of the chosen stage, each to be started, skipped for gold, or claimed.
class MissionSelect : public Component {
public:
    enum : int { MISSION_1, MISSION_2 };

    explicit MissionSelect(Node& parent);

    void SelectMissionButton(int missionNumber);
    void showSpendGold(int missionID);
    Task<> skipMissionAction();
    void closeSkipMission() { spendGoldSkip.hide(); }
    Task<> claimButton(int missionID);
    void closeButton();

    /// Whether the mission that was started may still go. If its event window is too short, the player is
    /// told.
    bool checkEventWindow(const MissionsData& mission);

    /// Whether the mission started last was an event mission.
    bool isEventMission = false;
    int skipMissionID = MISSION_1;

    Label TitleMissionID{this, "TitleMissionID"};
    List<MissionCard> cards{this, "cards", missionsPerStage};
    Panel spendGoldSkip{this, "spendGoldSkip", hidden};
    Label costGoldSkip{this, "costGoldSkip"};

private:
    void update() override;
    void drawCard(MissionCard& card, const MissionsData& mission);

    /// Of the chosen stage; null when there is none.
    const MissionsData* missionOf(int missionNumber) const;
    const CfMissionDTO* eventOf(const MissionsData& mission) const;
};

} // namespace orvanta
