/*
 * Holds the player's missions as the server last sent them. Operations that change missions send a
 * remote call and pass a mission list through `keepMissions`, which replaces `missionDATA` as a
 * whole; the two claims fetch that list with a second call. Each frame `update` counts running
 * missions down by the local clock and reports those whose time is up, and the answer to the
 * report brings their new status. Pointers and references into `missionDATA` therefore last only
 * until the next reply.
 */
#include "missions/missions.h"

#include "engine/lookup.h"
#include "missions/missions_functions.h"
#include "missions/screens/notifications.h"
#include "session/bonus.h"
#include "session/cloud_api.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/player.h"

namespace orvanta {
namespace {

// Builds the text that names a mission, such as "0;1". It passes the stage on unchanged, so
// whether that counts from 0 or 1 is up to the caller.
std::string stageAndNumber(int missionLevel, int missionNumber) {
    return fmt::format("{};{}", missionLevel, missionNumber);
}

std::vector<MissionsData> listOf(std::optional<MissionTotal> reply) {
    return required(std::move(reply), "the missions").MissionTotalData;
}

/// The screens find a mission by its place in the list, and show it only where it belongs, so a stage with a
/// misplaced record stays empty. Says so once a reply.
void logMisplaced(Log& log, const std::vector<MissionsData>& list) {
    int misplaced = 0;
    int first = 0;
    for (int index = 0; index < std::ssize(list); ++index) {
        const MissionsData& mission = list[index];
        // With two missions to a stage, index 5 must hold stage 5 / 2 + 1 = 3 and number 5 % 2 =
        // 1.
        const bool inPlace = index < missionCount && mission.MissionLevel == index / missionsPerStage + 1 &&
                             mission.MissionNumber == index % missionsPerStage;
        if (inPlace) continue;
        if (misplaced++ == 0) first = index;
    }
    if (misplaced == 0) return;
    log.info(
        "[MISSIONS] {} of {} missions cannot be placed, the first at index {} with stage {} and number {}. "
        "The record at index 2 * (stage - 1) + number has its stage from 1 and its number from 0.",
        misplaced, list.size(), first, list[first].MissionLevel, list[first].MissionNumber);
}

} // namespace

void Missions::loadAllLevels() {
    // The cast assigns to the `LevelTables` base alone and leaves the rest of the component as it
    // is.
    static_cast<LevelTables&>(*this) = levelTables();
    auto& honorOfLevels = get<Player>().TotalHonorAllLevels;
    for (int level = 0; level < stageCount; ++level) honorOfLevels.at(level) = honorToPass(level);
}

const MissionsData* Missions::missionAt(int missionLevel, int missionNumber) const {
    const MissionsData* mission = elementAt(missionDATA, missionIndex(missionLevel, missionNumber));
    // The argument counts stages from 0 and the record from 1, hence the + 1. Comparing both
    // numbers keeps a misplaced record from passing for the mission that was asked for.
    const bool inPlace =
        mission && mission->MissionLevel == missionLevel + 1 && mission->MissionNumber == missionNumber;
    return inPlace ? mission : nullptr;
}

int Missions::secondsLeft(int missionLevel, int missionNumber) const {
    // This is the value `missionCounter` last wrote. It writes for running missions only, so the
    // number means nothing for a mission in another status.
    return valueAt(remainingSecMissions, missionIndex(missionLevel, missionNumber));
}

Task<> Missions::GetMissions() {
    return keepMissions(get<CloudApi>().Call<remote::UpdateMissions>());
}

Task<> Missions::GetMissionsHistory() {
    HistoryTotalData = co_await get<CloudApi>().Call<remote::GetMissionsHistory>();
}

Task<> Missions::MissionLaunchCode(MissionLaunchData launch) {
    log().info("{}", toJson(launch));
    // Awaiting here, instead of returning the task, keeps `launch` alive in this coroutine until
    // the reply is stored.
    co_await keepMissions(get<CloudApi>().CallWithUpdate<remote::MissionLaunch>(launch));
}

Task<> Missions::MissionUpdate(int missionLevel, int missionNumber, int type) {
    return keepMissions(get<CloudApi>().CallWithUpdate<remote::MissionUpdate>(
        MissionUpdateData{missionLevel, missionNumber, type}));
}

Task<> Missions::SkipMission(int missionLevel, int missionNumber) {
    return keepMissions(
        get<CloudApi>().CallWithUpdate<remote::SkipMission>(stageAndNumber(missionLevel, missionNumber)));
}

Task<> Missions::MissionFinished(int missionLevel, int missionNumber) {
    // The countdown sends this by itself, with no action by the player, so it goes without a
    // loading screen.
    return keepMissions(get<CloudApi>().CallWithUpdate<remote::MissionFinished>(
        stageAndNumber(missionLevel, missionNumber), {.loadingScreen = false}));
}

Task<> Missions::MissionClaim(int missionLevel, int missionNumber) {
    const auto claim = co_await get<CloudApi>().CallWithUpdate<remote::MissionClaim>(
        stageAndNumber(missionLevel, missionNumber));
    // A claim is answered with rewards and not with the list, so the list is fetched separately.
    // That happens before the check below, so it is up to date even when the claim gave nothing.
    co_await keepMissions(get<CloudApi>().Call<remote::GetMissions>());
    if (!claim) co_return;
    // `paid` is shown as it came; only when it is absent are the bonuses added here to the
    // mission's own rewards.
    showResult(claim->paid.value_or(withBonuses(rewardsOf(claim->totalData), get<Bonus>().GameBonusData)),
               claim->heroeName, claim->ozmarName);
}

Task<> Missions::MissionClaimAll() {
    const auto totals = co_await get<CloudApi>().CallWithUpdate<remote::MissionClaimAll>();
    co_await keepMissions(get<CloudApi>().Call<remote::GetMissions>());
    showResult(required(totals, "the rewards"), nameNotFound, nameNotFound);
}

void Missions::update() {
    missionCounter();
    // The flag is lowered as it is read, so one request raises one toast.
    if (std::exchange(addNotification, false)) {
        get<Notifications>().loadNotification(resultMission, missionLevelNotification,
                                              missionNumberNotification);
    }
}

void Missions::missionCounter() {
    // A report that is answered at once replaces the list, so it is looked up anew at each step.
    for (int index = 0; index < std::ssize(missionDATA); ++index) {
        const MissionsData& mission = missionDATA[index];
        if (mission.MissionStatus != RUNNING) continue;
        // A list longer than `remainingSecMissions` has no counter for its last records, hence the
        // test for null.
        if (int* remaining = elementAt(remainingSecMissions, index)) {
            *remaining = std::max(secondsBetween(now(), mission.MissionFinishTime), 0);
        }
        if (mission.MissionFinishTime > now()) continue;
        // The report comes last in the loop because `mission` may dangle once it returns. The
        // record's stage is passed as it is, since `MissionFinished` expects it to count from 1.
        finishReports_.report(index,
                              [&] { return MissionFinished(mission.MissionLevel, mission.MissionNumber); });
    }
}

Task<> Missions::keepMissions(Task<std::optional<MissionTotal>> reply) {
    // `listOf` fails before the assignment when there is no reply, and that is what preserves the
    // old list.
    missionDATA = listOf(co_await std::move(reply));
    logMisplaced(log(), missionDATA);
}

void Missions::showResult(const MissionRewards& rewards, std::string_view heroName,
                          std::string_view ozmarName) {
    // The result is filled in before the menu opens, so the screen finds the new values. Despite
    // their names, the two `id` fields receive names.
    missionComplete_Honor = rewards.honor;
    missionComplete_Gold = rewards.gold;
    missionComplete_Exp = rewards.exp;
    missionComplete_Iron = rewards.iron;
    missionComplete_Wood = rewards.wood;
    missionComplete_Food = rewards.food;
    idSelectedHeroeExp = heroName;
    idSelectedOzmarExp = ozmarName;
    get<MenuActive>().open(MenuId::MENU_MISSION_COMPLETE);
}

} // namespace orvanta
