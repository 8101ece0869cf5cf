#include "missions/daily_quest.h"

#include "session/cloud_api.h"

namespace orvanta {

Task<> DailyQuest::CheckDailyCode() {
    keepQuests(co_await get<CloudApi>().CallWithUpdate<DailyQuestsSaveDto>("CheckDailyQuest"));
}

Task<> DailyQuest::CheckDailyHistoryCode() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<DailyQuestHistoryDto>("GetDailyQuestHistory");
    if (reply) dailyHistoryData = std::move(*reply);
}

void DailyQuest::keepQuests(std::optional<DailyQuestsSaveDto> reply) {
    if (!reply) return;
    Data = std::move(*reply);
    for (DailyQuestDto& quest : Data.Quests) {
        if (quest.State.EndTime == Instant{}) quest.State.EndTime = now();
    }
}

} // namespace orvanta
