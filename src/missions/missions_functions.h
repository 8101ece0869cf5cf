/*
 * Describes each server function as a type without data: its `name`, the type of its `Reply`, a
 * `summary` and, where they apply, its `argument` and `refusals`. Callers pass the type as a
 * template argument, as in `Call<remote::UpdateMissions>()`, and get the reply type from it. The
 * texts state rules that the calling code relies on, such as where counting begins and in what
 * order records come. `MissionsFunctions` at the end lists all of these types, so a new one has to
 * be added there as well.
 */
#pragma once

// The missions' server functions: stage missions, daily quests, the battle pass and events. See
// services/function_protocol.h.

#include "collection/item_records.h"
#include "missions/battle_pass_records.h"
#include "missions/daily_quest_records.h"
#include "missions/event_records.h"
#include "missions/records.h"
#include "services/function_protocol.h"

#include <tuple>

namespace orvanta::remote {

// Shared by the functions that name a mission with its stage counted from 0: "0;1" is the second
// mission of the first stage. `MissionFinished` counts differently and has an argument of its own.
inline constexpr Parameter<std::string> namedMission{
    "missionInputJson", "stage;number: the mission's stage, from 0, and its number"};
// The refusals for a mission named by text. Other functions refer to them with the words "As any
// named mission", so a change here changes the meaning of those texts too.
inline constexpr std::string_view missionRefusals =
    "400 \"Name a mission as stage;number.\", \"There is no such mission.\"; 403 \"That stage is still "
    "locked.\"";

struct UpdateMissions {
    static constexpr std::string_view name = "UpdateMissions";
    using Reply = MissionTotal;
    // `Missions::missionAt` depends on this order. Stage 3 with number 1 is at 2 * (3 - 1) + 1 =
    // 5, and the last record, stage 50 with number 1, is at 99.
    static constexpr std::string_view summary =
        "The stage missions, settled up to now: those whose time is up are COMPLETE or FAILED. 100 records "
        "in stage order, MissionLevel counted from 1 and MissionNumber from 0: the mission of stage s and "
        "number m at index 2 * (s - 1) + m. The game shows no record that is elsewhere.";
};

// The client calls this one to fetch the list after a claim, and `UpdateMissions` for an ordinary
// load.
struct GetMissions {
    static constexpr std::string_view name = "GetMissions";
    using Reply = MissionTotal;
    static constexpr std::string_view summary = "The same as UpdateMissions.";
};

// `Missions` keeps this reply apart from the mission list, so fetching the history leaves the
// current missions alone.
struct GetMissionsHistory {
    static constexpr std::string_view name = "GetMissionsHistory";
    using Reply = HistoryMissions;
    static constexpr std::string_view summary = "The last missions that ended, and how.";
};

// The stage counts from 0 here, although the records in the reply count it from 1. The chance in
// the argument has no effect on the outcome, so a difference between the game's estimate and the
// server's does not matter to the launch.
struct MissionLaunch {
    static constexpr std::string_view name = "MissionLaunch";
    static constexpr Parameter<MissionLaunchData> argument{
        "missionInputJson",
        "the mission (missionLevel from 0), the hero and the troops; the chance sent is not used"};
    using Reply = MissionTotal;
    static constexpr std::string_view summary = "Sends a hero and troops on a stage mission.";
    static constexpr std::string_view refusals =
        "400 \"There is no such mission.\", \"An army needs at least one troop.\"; 403 \"That stage is still "
        "locked.\"; 404 for a hero the caller does not own; 409 \"That mission has been launched already.\", "
        "a "
        "hero that is away, troops the town lacks, an army too large, or an event mission that would not end "
        "in its window.";
};

// One function serves two purchases, told apart by the type in the argument. Each needs a mission
// in a different state: raising the chance needs a stopped one, finishing now a running one. The
// wrong pairing is refused with 409.
struct MissionUpdate {
    static constexpr std::string_view name = "MissionUpdate";
    static constexpr Parameter<MissionUpdateData> argument{
        "missionInputJson", "the mission and the update: raise the chance, or finish now"};
    using Reply = MissionTotal;
    static constexpr std::string_view summary =
        "Raises a stopped mission's chance, or finishes a running one now, for gold.";
    static constexpr std::string_view refusals = "400 \"There is no such update.\" or no such mission; 409 "
                                                 "for a mission in the wrong state; 10001 for too "
                                                 "little gold.";
};

// Works on a mission that has not been launched; a running one is brought to its end through
// `MissionUpdate` instead.
struct SkipMission {
    static constexpr std::string_view name = "SkipMission";
    static constexpr Parameter<std::string> argument = namedMission;
    using Reply = MissionTotal;
    static constexpr std::string_view summary = "Replaces a stopped mission with a new one, for gold.";
    static constexpr std::string_view refusals =
        "As any named mission; 409 \"That mission has been launched already.\"; 10001 for too little gold.";
};

struct MissionFinished {
    static constexpr std::string_view name = "MissionFinished";
    // The stage is sent as the record holds it: the second mission of stage 3 is "3;1" here and
    // "2;1" for `SkipMission`. Mixing the two up names the neighbouring stage.
    static constexpr Parameter<std::string> argument{"missionInputJson",
                                                     "stage;number, with the stage counted from 1 here"};
    using Reply = MissionTotal;
    // An early or repeated report is no error, so a client whose clock runs ahead can report and
    // later report again.
    static constexpr std::string_view summary =
        "Reports that a mission's time is up. Early or repeated, it answers the missions as they are.";
    static constexpr std::string_view refusals = missionRefusals;
};

// The reply holds the rewards and not the missions. As a new mission takes the place of the
// claimed one, the caller has to fetch the list again.
struct MissionClaim {
    static constexpr std::string_view name = "MissionClaim";
    static constexpr Parameter<std::string> argument = namedMission;
    using Reply = RewardsMissionData;
    static constexpr std::string_view summary =
        "Pays a COMPLETE mission's rewards, and deals a new mission in its place.";
    static constexpr std::string_view refusals =
        "As any named mission; 409 \"That mission has nothing to claim.\"";
};

// The reply holds sums that have been paid, so the client shows them without adding bonuses. Like
// a single claim, it leaves the client's list out of date.
struct MissionClaimAll {
    static constexpr std::string_view name = "MissionClaimAll";
    using Reply = RewardsMissionAll;
    static constexpr std::string_view summary = "Claims every COMPLETE mission, and answers the sums paid.";
};

// The quests belong to a UTC day, so the set changes at midnight UTC whatever the player's own
// time zone is.
struct CheckDailyQuest {
    static constexpr std::string_view name = "CheckDailyQuest";
    using Reply = DailyQuestsSaveDto;
    static constexpr std::string_view summary =
        "Today's daily quests (a day begins at 00:00 UTC), settled up to now.";
};

// Takes no argument, unlike `MissionFinished`: the server settles the quests by its own time and
// need not be told which one ended.
struct FinishedDailyQuest {
    static constexpr std::string_view name = "FinishedDailyQuest";
    using Reply = DailyQuestsSaveDto;
    static constexpr std::string_view summary = "The same as CheckDailyQuest.";
};

struct LaunchDailyQuest {
    static constexpr std::string_view name = "LaunchDailyQuest";
    static constexpr Parameter<DailyQuestLaunchRequest> argument{"input",
                                                                 "the quest, the hero and the troops"};
    using Reply = DailyQuestsSaveDto;
    static constexpr std::string_view summary = "Starts one of today's quests, for gold.";
    // A quest has to end within its day: one of 900 seconds asked for at 23:50 UTC would end at
    // 00:05 and is refused.
    static constexpr std::string_view refusals =
        "400 \"There is no such quest.\"; 409 for a quest that runs or is done, \"That quest would not end "
        "before the day does.\", or a hero or troops as for MissionLaunch; 10001 for too little gold.";
};

struct ReduceTime {
    static constexpr std::string_view name = "ReduceTime";
    // Quests are named by an id from 1, while the battle pass below counts its tiers from 0.
    static constexpr Parameter<Digits> argument{"input", "the quest's id, from 1"};
    using Reply = DailyQuestsSaveDto;
    static constexpr std::string_view summary = "Finishes a running daily quest now, for gold.";
    static constexpr std::string_view refusals = "400 for no such quest; 10001 for too little gold.";
};

// The day is part of the request because the quests are dealt by the day, and the quest alone
// would not tell which day's is meant.
struct ClaimDailyQuest {
    static constexpr std::string_view name = "ClaimDailyQuest";
    static constexpr Parameter<DailyQuestClaimRequest> argument{"input", "the quest and its day"};
    using Reply = RewardsDailyQuestDto;
    static constexpr std::string_view summary = "Pays a completed daily quest's rewards.";
    static constexpr std::string_view refusals = "409 \"That quest has nothing to claim.\"";
};

struct GetDailyQuestHistory {
    static constexpr std::string_view name = "GetDailyQuestHistory";
    using Reply = DailyQuestHistoryDto;
    static constexpr std::string_view summary = "The daily quests that ended, and whether each was claimed.";
};

struct UpdateEvents {
    static constexpr std::string_view name = "UpdateEvents";
    using Reply = TotalEvents;
    static constexpr std::string_view summary =
        "The events of the running cycle; their days are texts such as 2026-03-02 (yyyy-MM-dd), the last day "
        "included.";
};

// Both tracks have 25 tiers, numbered 0 to 24. This reply holds what can be won; what the caller
// has already claimed comes from `GetBattlePassStatus`.
struct GetBattlePassConfig {
    static constexpr std::string_view name = "GetBattlePassConfig";
    using Reply = ConfigBattlePass;
    static constexpr std::string_view summary =
        "The rewards of each tier, 0 to 24, on the starter and the premium track, as codes (see Tables "
        "above the functions).";
};

struct GetBattlePassStatus {
    static constexpr std::string_view name = "GetBattlePassStatus";
    using Reply = TotalBattlePass;
    static constexpr std::string_view summary =
        "Whether the caller has the premium pass, and what is claimed.";
};

// Both claims share this parameter and the refusals below, so a change applies to the two tracks
// alike.
inline constexpr Parameter<Digits> passTier{"number", "a tier, 0 to 24"};
// Claiming a tier twice is not refused but pays nothing, so a reply without an error does not
// prove that a reward was paid.
inline constexpr std::string_view passRefusals =
    "400 for no such tier; 403 \"That reward is still locked.\". A tier claimed again pays nothing.";

// The reply joins the state of the pass with inventory data that is optional, so a caller has to
// allow for its absence.
struct ClaimRewardStarter {
    static constexpr std::string_view name = "ClaimRewardStarter";
    static constexpr Parameter<Digits> argument = passTier;
    using Reply = Joined<TotalBattlePass, std::optional<DInventoryData>>;
    static constexpr std::string_view summary = "Claims a tier's reward on the starter track.";
    static constexpr std::string_view refusals = passRefusals;
};

// Takes its reply type from `ClaimRewardStarter`, which therefore has to be declared first;
// changing the reply there changes it here.
struct ClaimRewardPremium {
    static constexpr std::string_view name = "ClaimRewardPremium";
    static constexpr Parameter<Digits> argument = passTier;
    using Reply = ClaimRewardStarter::Reply;
    static constexpr std::string_view summary = "Claims a tier's reward on the premium track.";
    static constexpr std::string_view refusals = passRefusals;
};

// The windows that the functions in `CF_Missions` search and score. They stay those of the latest
// event after it has ended.
struct GetTotalMissions {
    static constexpr std::string_view name = "GetTotalMissions";
    using Reply = CFAllMissionsDTO;
    static constexpr std::string_view summary = "The mission windows of the latest capture-the-flag event.";
};

// Not a mere query: during the event it also puts the caller in a team. `TryGetTeamPointsAndRank`
// takes the rank from a player's place in the list, so it depends on the best coming first.
struct GetTotalPlayers {
    static constexpr std::string_view name = "GetTotalPlayers";
    using Reply = CFPlayersTeams;
    static constexpr std::string_view summary =
        "The players of the latest capture-the-flag event, best first; asking during the event enrols the "
        "caller in a team.";
};

using MissionsFunctions =
    std::tuple<UpdateMissions, GetMissions, GetMissionsHistory, MissionLaunch, MissionUpdate, SkipMission,
               MissionFinished, MissionClaim, MissionClaimAll, CheckDailyQuest, FinishedDailyQuest,
               LaunchDailyQuest, ReduceTime, ClaimDailyQuest, GetDailyQuestHistory, UpdateEvents,
               GetBattlePassConfig, GetBattlePassStatus, ClaimRewardStarter, ClaimRewardPremium,
               GetTotalMissions, GetTotalPlayers>;

} // namespace orvanta::remote
