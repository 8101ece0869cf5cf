/*
 * Fills one list row from either a stage mission or a daily quest, with the player's bonuses
 * already worked into the rewards shown.
 */
#include "missions/screens/mission_row.h"

#include "missions/screens/portraits.h"

#include <fmt/core.h>

namespace orvanta {

void MissionRow::describe(const MissionsData& mission, const BonusData& bonus, RewardRounding rounding) {
    image.setPicture(monsterPicture(mission.MissionMonsterID));
    // The number is stored from 0 and shown from 1. Widening it first keeps the addition from
    // overflowing at the largest int.
    title.setText(fmt::format("Level: {} | Mission: {}", mission.MissionLevel,
                              std::int64_t{mission.MissionNumber} + 1));
    rewards.draw(withBonuses(rewardsOf(mission), bonus), rounding);
}

void MissionRow::describe(const DailyQuestDto& quest, std::string_view heading, const BonusData& bonus,
                          RewardRounding rounding) {
    image.setPicture(dailyMonsterPicture(quest.Stats.MonsterId));
    title.setText(heading);
    rewards.draw(withBonuses(rewardsOf(quest.Stats), bonus), rounding);
}

} // namespace orvanta
