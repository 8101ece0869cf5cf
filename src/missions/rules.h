#pragma once

#include "missions/daily_quest_records.h"
#include "missions/records.h"
#include "session/rules.h"

#include <array>

namespace orvanta {

inline constexpr int stageCount = 50;
inline constexpr int missionsPerStage = 2;
inline constexpr int missionCount = stageCount * missionsPerStage;

/// The place of a mission in the list, with the stage counted from 0; -1 when there is no such mission.
constexpr int missionIndex(int stage, int number) {
    const bool exists = stage >= 0 && stage < stageCount && number >= 0 && number < missionsPerStage;
    return exists ? stage * missionsPerStage + number : -1;
}

inline constexpr std::array<std::string_view, 12> monsterNames{
    "Unholy Wolf",   "Temple Guardian",    "Cyclops",         "Rock Giant",   "Gargoyle",
    "Necromancer",   "Lava Carrion Eater", "Unholy Horseman", "Dragon Adder", "Unholy Courtier",
    "Carrion Eater", "Dragon Bird"};

/// What each stage is worth, by stage counted from 0.
struct LevelTables {
    static constexpr float base_rep_mission = 1;
    static constexpr float initialRep = 3;
    static constexpr float exponentRep = 1;
    static constexpr int baseHonorPerLevel = 100;
    static constexpr float base_gold_mission = 0.35F;
    static constexpr float exponent_gold = 1.2F;
    static constexpr int base_time_mission = 70;
    static constexpr float exponentTime = 1.4F;
    static constexpr int base_exp_mission = 30;

    std::array<float, stageCount> RepetitionMissions{};
    std::array<int, stageCount> HonorPerMission{};
    std::array<float, stageCount> GoldPerMission{};
    std::array<int, stageCount> DurationPerMission{};
    std::array<int, stageCount> ExpPerMission{};

    /// The honour with which a player leaves a level, counted from 0, behind.
    int honorToPass(int level) const;
};

const LevelTables& levelTables();

// Prices, in whole gold.
inline constexpr int goldValueSkipMission = 10;
inline constexpr int goldValueIncreaseChance = 10;
/// Finishing now costs a gold, and so many more for every 6000 seconds left: one for every full 66⅔.
inline constexpr int finishNowGoldPer6000Seconds = 90;
int priceToFinishNow(int remainingSeconds);
/// Grows with every attempt of the day.
int dailyLaunchPrice(const DailyQuestDto& quest);

MissionRewards rewardsOf(const MissionsData& mission);
MissionRewards rewardsOf(const DailyQuestStats& quest);
MissionRewards withBonuses(const MissionRewards& rewards, const BonusData& bonus);

/// Seconds that a mission or a quest takes once the duration bonus is applied.
int missionDuration(int baseSeconds, const BonusData& bonus);

inline constexpr int eventMissionSeconds = 1800;

/// Honour, gold and experience of a stage's event mission, with bonuses, as its card shows them.
/// All 0 for a stage that does not exist.
MissionRewards eventRewards(int stage, const BonusData& bonus);

/// The same for an army worth that many success points, where 100 earn the card's values. The gold is whole.
/// A claim pays exactly these.
MissionRewards eventRewards(int stage, const BonusData& bonus, float points);

/// The least honour, gold and experience to which the bonuses raise these, or past them where a bonus skips
/// them: what a mission's record holds, since the screens add the bonuses to it.
MissionRewards withoutBonuses(const MissionRewards& event, const BonusData& bonus);

/// An event mission keeps the iron, wood and food of the mission whose place it takes.
MissionRewards withResourcesOf(const MissionsData& mission, const BonusData& bonus,
                               const MissionRewards& event);

} // namespace orvanta
