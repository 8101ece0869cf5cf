/*
 * Trims the history from its front, where the oldest entries are; a negative limit counts as 0 and
 * empties it.
 */
#include "missions/daily_quest_records.h"

#include <algorithm>

namespace orvanta {

void DailyQuestHistoryDto::Push(DailyQuestHistoryEntryDto entry) {
    Entries.emplace_back(std::move(entry));
    const auto surplus = std::ssize(Entries) - std::max(MaxEntries, 0);
    if (surplus > 0) Entries.erase(Entries.begin(), Entries.begin() + surplus);
}

} // namespace orvanta
