#pragma once

#include "engine/component.h"
#include "missions/daily_quest_records.h"
#include "missions/hero_selection.h"
#include "missions/success_rules.h"

namespace orvanta {

/// The day's two quests, their history, and the hero chosen for one of them.
/// A call that fails keeps the records already held.
class DailyQuest : public Component, public HeroSelection {
public:
    static constexpr auto& TroopBenefit = dailyTroopBenefit;

    explicit DailyQuest(Node& parent) : Component(parent, "DailyQuest") {}

    Task<> CheckDailyCode();
    Task<> CheckDailyHistoryCode();

    DailyQuestsSaveDto Data;
    DailyQuestHistoryDto dailyHistoryData;
    /// The reply to the last claim.
    std::optional<RewardsDailyQuestDto> rewardsData;

    /// 1 or 2: the quest whose launch screen was opened last.
    int questId = 0;
    PerTroopType currentTroopBenefit{};

private:
    void keepQuests(std::optional<DailyQuestsSaveDto> reply);
};

} // namespace orvanta
