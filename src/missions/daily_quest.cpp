/*
 * Replies that carry the day's quests go through keepQuests, which replaces the held quests only
 * on success and notes the UTC day they were asked for. followDayChange compares that day with
 * today to decide on a reload. Meanwhile update watches for running quests whose time is up,
 * reports them, and opens the reward pop-up once a claim has raised dailyCompleted.
 */
#include "missions/daily_quest.h"

#include "collection/d_inventory.h"
#include "missions/missions_functions.h"
#include "missions/screens/daily_mission_rewards.h"
#include "session/cloud_api.h"

namespace orvanta {
namespace {

/// One report settles every quest that is due, so the quests share a timer.
constexpr int finishTimer = 0;

// Relies on the order of DailyRewardType: chests, powers and tokens stand last, so one comparison
// covers them, and a kind added at the end would count as an item too.
bool comesAsItem(const DailyQuestReward& extra) {
    return extra.TypeReward == DailyRewardType::Exp || extra.TypeReward >= DailyRewardType::Chest_Bronze;
}

} // namespace

DailyQuest::DailyQuest(Node& parent) : Component(parent, "DailyQuest") {
    expose("closeRewards", &DailyQuest::closeRewards);
}

Task<> DailyQuest::CheckDailyCode() {
    return keepQuests(get<CloudApi>().CallWithUpdate<remote::CheckDailyQuest>());
}

Task<> DailyQuest::CheckDailyHistoryCode() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<remote::GetDailyQuestHistory>();
    if (reply) dailyHistoryData = std::move(*reply);
}

Task<> DailyQuest::DailyLaunchCode(std::string heroeID, PerTroopType troops) {
    const DailyQuestLaunchRequest request{questId, std::move(heroeID), {troops.begin(), troops.end()}};
    return keepQuests(get<CloudApi>().CallWithUpdate<remote::LaunchDailyQuest>(request));
}

Task<> DailyQuest::DailyFinishedCode() {
    // A timer sends it: the player goes on playing meanwhile.
    co_await keepQuests(get<CloudApi>().CallWithUpdate<remote::FinishedDailyQuest>({.loadingScreen = false}));
    // A finished quest waits in the history to be claimed, so the history is loaded once the
    // report has been answered.
    co_await CheckDailyHistoryCode();
}

Task<> DailyQuest::DailyClaimCode(int questID, std::string missionDay) {
    const auto rewards = co_await get<CloudApi>().CallWithUpdate<remote::ClaimDailyQuest>(
        DailyQuestClaimRequest{questID, std::move(missionDay)});
    if (rewards) rewardsData = rewards;
    // Runs after a failed claim as well, so the screens show what the back end holds.
    co_await reload();
    if (!rewards) co_return;
    // No reply to a claim carries the items.
    if (comesAsItem(rewards->Quest.Stats.ExtraReward)) co_await get<DInventory>().getDInventory();
    // Raised last, so that the pop-up waits for the reload and the items.
    dailyCompleted = true;
}

Task<> DailyQuest::ReduceTimeDailyCode(int questID) {
    return keepQuests(get<CloudApi>().CallWithUpdate<remote::ReduceTime>(questID));
}

void DailyQuest::followDayChange() {
    const Instant today = startOfDay(now());
    // Today is noted before the reload is answered, so a further call on the same day starts no
    // second one.
    if (std::exchange(dayOfQuests_, today) != today) run(reload());
}

Task<> DailyQuest::reload() {
    co_await CheckDailyCode();
    co_await CheckDailyHistoryCode();
}

void DailyQuest::closeRewards() {
    get<DailyMission_Rewards>().close();
}

int DailyQuest::remainingSecDailyMission(int questID) const {
    const auto quest = std::ranges::find(Data.Quests, questID, &DailyQuestDto::QuestId);
    if (quest == Data.Quests.end() || quest->State.Status != MissionStatus::RUNNING) return 0;
    // A quest past its end but not yet reported gives 0, not a negative number.
    return std::max(secondsBetween(now(), quest->State.EndTime), 0);
}

void DailyQuest::update() {
    const bool anyDue = std::ranges::any_of(Data.Quests, [this](const DailyQuestDto& quest) {
        return quest.State.Status == MissionStatus::RUNNING && quest.State.EndTime <= now();
    });
    if (anyDue) finishReports_.report(finishTimer, [this] { return DailyFinishedCode(); });
    // Lowering the flag while reading it opens the pop-up once for a claim.
    if (std::exchange(dailyCompleted, false)) get<DailyMission_Rewards>().showOnTop();
}

/// The day is the one on which the call was made, which is also when the reply's task was started.
Task<> DailyQuest::keepQuests(Task<std::optional<DailyQuestsSaveDto>> reply) {
    // Taken before the wait: quests asked for at 23:59:59 and received after midnight keep the old
    // day, so followDayChange still loads the new ones.
    const Instant askedOn = startOfDay(now());
    auto quests = co_await std::move(reply);
    if (!quests) co_return;

    Data = std::move(*quests);
    dayOfQuests_ = askedOn;
    for (DailyQuestDto& quest : Data.Quests) {
        if (quest.State.EndTime == Instant{}) quest.State.EndTime = now();
    }
}

} // namespace orvanta
