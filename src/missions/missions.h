#pragma once

#include "engine/component.h"
#include "missions/hero_selection.h"
#include "missions/rules.h"
#include "missions/success_rules.h"
#include "session/timer_report.h"

namespace orvanta {

/// The player's missions, what is chosen for a launch, and the rewards of the last claim. Counts running
/// missions down and reports their end; only the back end ever changes a mission.
///
/// Stages count from 0 here, except in `MissionFinished`. An operation that gets no list fails and keeps
/// the old one.
class Missions : public Component, public MissionStatus, public LevelTables, public HeroSelection {
public:
    static constexpr auto& TroopBenefit = missionTroopBenefit;
    static constexpr auto& NameMonsterText = monsterNames;

    explicit Missions(Node& parent) : Component(parent, "Missions") {}

    void loadAllLevels();

    /// Null when the list does not hold that mission in its place, as when nothing is selected.
    const MissionsData* missionAt(int missionLevel, int missionNumber) const;
    /// Of a running mission; 0 for one that does not exist.
    int secondsLeft(int missionLevel, int missionNumber) const;

    Task<> GetMissions();
    Task<> GetMissionsHistory();
    Task<> MissionLaunchCode(MissionLaunchData launch);
    /// The type is one of those in `MissionUpdateData`.
    Task<> MissionUpdate(int missionLevel, int missionNumber, int type);
    Task<> SkipMission(int missionLevel, int missionNumber);
    /// Takes the record's own stage, which counts from 1.
    Task<> MissionFinished(int missionLevel, int missionNumber);
    /// Opens the result screen, unless the claim gave no rewards.
    Task<> MissionClaim(int missionLevel, int missionNumber);
    Task<> MissionClaimAll();

    /// By `missionIndex`.
    std::vector<MissionsData> missionDATA;
    std::array<int, missionCount> remainingSecMissions{};
    std::optional<HistoryMissions> HistoryTotalData;

    int currentLevelSelected = NONE;
    int currentMissionSelected = NONE;
    /// The row of `TroopBenefit` for the mission on the launch screen.
    PerTroopType currentTroopBenefit{};

    // The last claim, with bonuses, and the names of those who gained its experience.
    int missionComplete_Honor = 0;
    float missionComplete_Gold = 0;
    int missionComplete_Exp = 0;
    float missionComplete_Iron = 0;
    float missionComplete_Wood = 0;
    float missionComplete_Food = 0;
    std::string idSelectedOzmarExp = "0";
    std::string idSelectedHeroeExp = "0";

    /// Raises a toast with the three values below in the next frame.
    bool addNotification = false;
    bool resultMission = false;
    int missionLevelNotification = 0;
    int missionNumberNotification = 0;

private:
    void start() override { loadAllLevels(); }
    void update() override;
    void missionCounter();

    Task<> keepMissions(Task<std::optional<MissionTotal>> reply);
    void showResult(const MissionRewards& rewards, std::string_view heroName, std::string_view ozmarName);

    TimerReports finishReports_{scene()};
};

} // namespace orvanta
