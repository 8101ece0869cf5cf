#pragma once

#include "engine/json.h"

namespace orvanta {

/// One mission as the back end keeps it. Rewards and duration are the values before bonuses.
struct MissionsData {
    std::string MissionID;
    int MissionMonsterID = 0;
    int MissionHonor = 0;
    float MissionGold = 0;
    int MissionExp = 0;
    float MissionResourceIron = 0;
    float MissionResourceWood = 0;
    float MissionResourceFood = 0;
    int MissionDuration = 0;
    std::string MissioName;
    /// One troop adds 100 / difficulty points of success.
    int MissionDificult = 0;
    /// The stage, counted from 1.
    int MissionLevel = 0;
    /// 0 or 1.
    int MissionNumber = 0;
    int MissionStatus = 0;
    /// "0" is the General.
    std::string HeroeID;
    float SuccessLaunchedMission = 0;
    /// Not 0 once the remaining time was bought off.
    int isReducedTime = 0;
    /// The points of raised chance that were bought.
    int isIncreasedChanche = 0;
    Instant MissionFinishTime;
};
ORVANTA_RECORD(MissionsData, MissionID, MissionMonsterID, MissionHonor, MissionGold, MissionExp,
               MissionResourceIron, MissionResourceWood, MissionResourceFood, MissionDuration, MissioName,
               MissionDificult, MissionLevel, MissionNumber, MissionStatus, HeroeID, SuccessLaunchedMission,
               isReducedTime, isIncreasedChanche, MissionFinishTime)

struct MissionTotal {
    /// In stage order; see `missionIndex`.
    std::vector<MissionsData> MissionTotalData;
};
ORVANTA_RECORD(MissionTotal, MissionTotalData)

/// How a mission or a daily quest ended, as the histories put it.
struct MissionResult {
    enum : int { COMPLETED = 1, FAILED };
};

/// Past missions, oldest first. Places that were never filled hold no mission.
struct HistoryMissions {
    static constexpr int capacity = 60;

    std::vector<std::optional<MissionsData>> Data = std::vector<std::optional<MissionsData>>(capacity);
    /// A `MissionResult` for each entry.
    std::vector<int> StatusMission = std::vector<int>(capacity);

    /// Keeps the mission without what was bought for it and without its finish time.
    void store(int index, MissionsData mission, int status);
    /// Drops the oldest entry and moves the others down first.
    void shiftAndStore(int index, MissionsData mission, int status);
};
ORVANTA_RECORD(HistoryMissions, Data, StatusMission)

struct MissionLaunchData {
    /// The stage, counted from 0.
    int missionLevel = 0;
    int missionNumber = 0;
    std::vector<int> quantityTypeTroops;
    float successChance = 0;
    std::string heroeID;
    bool isEvent = false;
    bool isReduced = false;
};
ORVANTA_RECORD(MissionLaunchData, missionLevel, missionNumber, quantityTypeTroops, successChance, heroeID,
               isEvent, isReduced)

struct MissionUpdateData {
    enum : int { RAISE_CHANCE, FINISH_NOW };

    /// The stage, counted from 0.
    int missionLevel = 0;
    int missionNumber = 0;
    int typeUpdate = RAISE_CHANCE;
};
ORVANTA_RECORD(MissionUpdateData, missionLevel, missionNumber, typeUpdate)

/// In place of a hero's or an Ozmar's name, when none gained experience.
inline constexpr std::string_view nameNotFound = "not found";

/// The six rewards of a mission or a quest. As the reply to a claim of all, they are final totals.
struct RewardsMissionAll {
    int honor = 0;
    float gold = 0;
    int exp = 0;
    float iron = 0;
    float wood = 0;
    float food = 0;
};
ORVANTA_RECORD(RewardsMissionAll, honor, gold, exp, iron, wood, food)

using MissionRewards = RewardsMissionAll;

/// The claimed mission with its rewards before bonuses, and who gained its experience.
struct RewardsMissionData {
    MissionsData totalData;
    std::string heroeName;
    std::string ozmarName;
    /// For an event mission, what was paid: its rewards were fixed at its launch, bonuses and all, and a
    /// bonus may skip them, so the record's values and the bonuses cannot tell them.
    std::optional<MissionRewards> paid;
};
ORVANTA_RECORD(RewardsMissionData, totalData, heroeName, ozmarName, paid)

} // namespace orvanta
