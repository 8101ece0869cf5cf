#include "backend/missions/daily_quests.h"

#include "backend/balance.h"
#include "backend/missions/expedition.h"
#include "backend/town.h"

#include <algorithm>

namespace orvanta {
namespace {

namespace tuning = balance::missions;

constexpr std::string_view dayPattern = "yyyy-MM-dd";

struct DailyQuestBook {
    static constexpr std::string_view documentName = "daily-quests";
    Instant day;
    DailyQuestsSaveDto today;
    DailyQuestHistoryDto history;
};
ORVANTA_RECORD(DailyQuestBook, day, today, history)

DailyQuestReward drawExtraReward(Call& call) {
    std::array<int, tuning::dailyExtras.size()> weights{};
    std::ranges::transform(tuning::dailyExtras, weights.begin(), &tuning::DailyExtra::weight);
    const int type = call.random().weighted(weights);
    return {type, tuning::dailyExtras.at(type).quantity};
}

DailyQuestStats drawQuest(Call& call, const tuning::DailyQuestPlan& plan) {
    const int stage = town(call).User.CurrentLevel - 1;
    const MissionRewards rewards = drawRewards(call, stage, plan.rewardScale);
    return {.MonsterId = call.random().between(0, dailyTroopBenefit.size() - 1),
            .Honor = rewards.honor,
            .Gold = rewards.gold + static_cast<float>(plan.goldCostPerAttempt * tuning::dailyGoldPerCost),
            .Exp = rewards.exp,
            .Iron = rewards.iron,
            .Wood = rewards.wood,
            .Food = rewards.food,
            .ExtraReward = drawExtraReward(call),
            .DurationSeconds = plan.seconds,
            .Difficulty = difficultyOf(call, stage, plan.extraDifficulty),
            .GoldCostPerAttempt = plan.goldCostPerAttempt};
}

/// The caller's book. The first call of a day deals its quests, for the level that the player has then.
DailyQuestBook& currentQuests(Call& call) {
    auto& book = call.own<DailyQuestBook>();
    const Instant day = startOfDay(call.now());
    if (day <= book.day) return book;

    book.day = day;
    book.today = {};
    int questId = 0;
    for (const tuning::DailyQuestPlan& plan : tuning::dailyQuests) {
        book.today.Quests.push_back(
            {++questId, formatDate(day, dayPattern), drawQuest(call, plan), {.EndTime = day}});
    }
    return book;
}

} // namespace

void addDailyQuests(Rulebook& rulebook) {
    rulebook.endpoints["CheckDailyQuest"] = [](Call& call) { return toJson(currentQuests(call).today); };
    rulebook.endpoints["GetDailyQuestHistory"] = [](Call& call) {
        return toJson(currentQuests(call).history);
    };
}

} // namespace orvanta
