#pragma once

#include "engine/json.h"

namespace orvanta {

struct DailyRewardType {
    enum : int {
        None,
        Honor,
        Resources_Iron,
        Resources_Wood,
        Resources_Food,
        Exp,
        Gold,
        Troops,
        Chest_Bronze,
        Chest_Silver,
        Power_1,
        Power_2,
        Power_3,
        Token_1,
        Token_2,
        Token_3
    };
};

struct DailyQuestReward {
    /// A `DailyRewardType`; an unknown code is shown as no reward.
    int TypeReward = DailyRewardType::None;
    int QuantityReward = 0;
};
ORVANTA_RECORD(DailyQuestReward, TypeReward, QuantityReward)

/// What a quest asks and gives, before bonuses.
struct DailyQuestStats {
    int MonsterId = 0;
    int Honor = 0;
    float Gold = 0;
    int Exp = 0;
    float Iron = 0;
    float Wood = 0;
    float Food = 0;
    DailyQuestReward ExtraReward;
    int DurationSeconds = 0;
    int Difficulty = 0;
    int GoldCostPerAttempt = 0;
};
ORVANTA_RECORD(DailyQuestStats, MonsterId, Honor, Gold, Exp, Iron, Wood, Food, ExtraReward, DurationSeconds,
               Difficulty, GoldCostPerAttempt)

struct DailyQuestState {
    /// A `MissionStatus`.
    int Status = 0;
    std::string HeroId = "0";
    float SuccessChancePct = 0;
    /// A quest that comes without one counts as due.
    Instant EndTime;
    int IsReducedTime = 0;
    /// Extra points of success; any lift the cap.
    int IsIncreasedChance = 0;
    /// The count of earlier attempts.
    int CurrentAttempt = 0;
};
ORVANTA_RECORD(DailyQuestState, Status, HeroId, SuccessChancePct, EndTime, IsReducedTime, IsIncreasedChance,
               CurrentAttempt)

struct DailyQuestDto {
    /// 1 or 2.
    int QuestId = 1;
    /// The back end's name for the day; the game only shows it and sends it back.
    std::string MissionDay;
    DailyQuestStats Stats;
    DailyQuestState State;
};
ORVANTA_RECORD(DailyQuestDto, QuestId, MissionDay, Stats, State)

struct DailyQuestsSaveDto {
    std::vector<DailyQuestDto> Quests;
};
ORVANTA_RECORD(DailyQuestsSaveDto, Quests)

struct DailyQuestLaunchRequest {
    int questId = 0;
    std::string heroeID = "0";
    std::vector<int> quantityTypeTroops = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};
ORVANTA_RECORD(DailyQuestLaunchRequest, questId, heroeID, quantityTypeTroops)

struct DailyQuestClaimRequest {
    int questId = 0;
    std::string missionDay;
};
ORVANTA_RECORD(DailyQuestClaimRequest, questId, missionDay)

/// The claimed quest, and who gained its experience.
struct RewardsDailyQuestDto {
    DailyQuestDto Quest;
    std::string HeroeName;
    std::string OzmarName;
};
ORVANTA_RECORD(RewardsDailyQuestDto, Quest, HeroeName, OzmarName)

struct DailyQuestHistoryEntryDto {
    /// The quest as it ended. While its status is COMPLETE it waits to be claimed.
    DailyQuestDto Snapshot;
    /// A `MissionResult`.
    int ResultCode = 0;
    float SuccessChance = 1;
};
ORVANTA_RECORD(DailyQuestHistoryEntryDto, Snapshot, ResultCode, SuccessChance)

struct DailyQuestHistoryDto {
    int MaxEntries = 30;
    /// Oldest first. An entry may be absent.
    std::vector<std::optional<DailyQuestHistoryEntryDto>> Entries;

    /// Appends the entry and keeps the newest `MaxEntries`.
    void Push(DailyQuestHistoryEntryDto entry);
};
ORVANTA_RECORD(DailyQuestHistoryDto, MaxEntries, Entries)

} // namespace orvanta
