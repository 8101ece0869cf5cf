#pragma once

#include "engine/component.h"
#include "missions/daily_quest_records.h"
#include "missions/hero_selection.h"
#include "missions/success_rules.h"
#include "session/timer_report.h"

namespace orvanta {

/// The day's two quests, their history, and the hero chosen for one of them. Reports the end of a running
/// quest, and opens the reward pop-up after a claim. A call that fails keeps the records already held.
class DailyQuest : public Component, public HeroSelection {
public:
    static constexpr auto& TroopBenefit = dailyTroopBenefit;

    explicit DailyQuest(Node& parent);

    Task<> CheckDailyCode();
    Task<> CheckDailyHistoryCode();
    /// Launches the quest that `questId` names.
    Task<> DailyLaunchCode(std::string heroeID, PerTroopType troops);
    Task<> DailyFinishedCode();
    /// Opens the reward pop-up, unless the claim gave no rewards.
    Task<> DailyClaimCode(int questID, std::string missionDay);
    Task<> ReduceTimeDailyCode(int questID);
    /// Loads the quests and the history again, once, if the UTC day has changed since they came.
    void followDayChange();

    void closeRewards();

    /// The whole seconds left of quest 1 or 2; 0 unless it is running.
    int remainingSecDailyMission(int questID) const;

    DailyQuestsSaveDto Data;
    DailyQuestHistoryDto dailyHistoryData;
    /// The reply to the last claim.
    std::optional<RewardsDailyQuestDto> rewardsData;
    bool dailyCompleted = false;

    /// 1 or 2: the quest whose launch screen was opened last.
    int questId = 0;
    PerTroopType currentTroopBenefit{};

private:
    void update() override;
    Task<> reload();
    Task<> keepQuests(Task<std::optional<DailyQuestsSaveDto>> reply);

    TimerReports finishReports_{scene()};
    Instant dayOfQuests_;
};

} // namespace orvanta
