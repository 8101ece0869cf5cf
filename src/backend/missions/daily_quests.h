#pragma once

#include "backend/rulebook.h"
#include "missions/daily_quest_records.h"

namespace orvanta {

/// The two quests of each UTC day, and their history.
void addDailyQuests(Rulebook& rulebook);

/// The extra prize of a new quest, by the weights of the balance table.
DailyQuestReward drawExtraReward(Call& call);

} // namespace orvanta
