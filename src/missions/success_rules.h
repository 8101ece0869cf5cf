#pragma once

// The chance that an army wins. Missions, daily quests and the wall share one model, and differ only in
// the `Encounter` that they hand to it.

#include "city/training_rules.h"
#include "missions/daily_quest_records.h"
#include "missions/records.h"
#include "session/rules.h"

#include <array>

namespace orvanta {

/// One number for each troop type, from militia to Jotunn.
using PerTroopType = std::array<int, troopTypeCount>;

/// How each troop type fares against each monster: -1 weak, 0 normal, 1 strong, 2 very strong.
inline constexpr std::array<PerTroopType, 12> missionTroopBenefit{{
    {0, 0, 1, 0, 1, 1, -1, 1, 2, -1},
    {-1, 0, 1, 1, -1, 1, 0, 2, 0, 0},
    {0, 1, -1, 0, 1, 2, -1, -1, 1, 2},
    {0, 1, -1, 1, 0, 0, 1, 1, 1, 0},
    {0, 0, 0, 0, 2, 1, -1, 2, 1, -1},
    {0, 0, 2, 0, 0, -1, 1, -1, 2, 1},
    {0, 2, 0, 0, 1, -1, 0, 2, -1, 1},
    {0, 2, 0, -1, 0, 1, 0, 2, 0, 0},
    {0, -1, 2, 1, 0, -1, 1, 1, 1, 0},
    {1, 0, 0, -1, 1, 1, 1, 1, -1, 1},
    {-1, -1, 0, 1, 0, 0, 2, 0, 2, 1},
    {0, 0, 0, 2, -1, 0, 1, 0, 0, 2},
}};

inline constexpr std::array<PerTroopType, 6> dailyTroopBenefit{{
    {0, 0, 0, 0, 1, 0, 0, 1, 2, 1},
    {0, 0, 0, 1, 0, 0, 0, 1, 1, 2},
    {0, 1, 0, 0, 0, 0, 0, 2, 1, 1},
    {0, 0, 1, 0, 0, 0, 0, 2, 1, 1},
    {0, 0, 0, 0, 0, 1, 0, 1, 1, 2},
    {0, 0, 0, 0, 0, 0, 1, 1, 2, 1},
}};

inline constexpr PerTroopType wallTroopBenefit{0, 0, 0, 0, 0, 0, 0, 1, 1, 1};

/// In percent: how much better troops fight under a hero of their own culture.
inline constexpr int cultureEfficiency = 10;

inline constexpr float usualChanceCap = 90;
inline constexpr float raisedChanceCap = 100;

/// What an army is up against.
struct Encounter {
    int difficulty = 0;
    PerTroopType benefit{};
    /// The kind of bonus that raises every troop's points.
    int chanceBonusKind = BonusKind::MissionChanceBonus;
    /// Bought points that do the same.
    int raisedChance = 0;
    /// Whether Minotaur, Sebau and Jotunn gain from a hero of their culture, as the lesser troops do.
    bool mythsShareCulture = true;
    float cap = usualChanceCap;
};

Encounter encounterOf(const MissionsData& mission);
Encounter encounterOf(const DailyQuestDto& quest);
/// Its cap is the room that the chance reached so far this week leaves.
Encounter wallEncounter(int difficulty, bool increasedChance, float currentSuccess);

struct Army {
    std::string heroName;
    std::string heroRarity;
    PerTroopType troops{};
};

struct SuccessEstimate {
    /// The points of all troops, which scale the rewards of an event mission.
    float points = 0;
    /// The points, held at the cap.
    float chance = 0;
    /// The two percentages that raised every troop's points.
    int generalExtra = 0;
    int heroExtra = 0;
    /// Empty for a hero without one.
    std::string_view culture;
};

/// The points of one troop before modifiers; 0 when the difficulty is not above 0.
float ratioPerTroop(int difficulty);

SuccessEstimate estimateSuccess(const Encounter& encounter, const Army& army, const BonusData& bonus);

/// For each type, how many troops of it would bring the chance to the target while the other types stay as
/// they are. Culture and extras are left out of that, so it errs on the generous side. Never negative.
PerTroopType troopsNeeded(const Encounter& encounter, const Army& army, const BonusData& bonus, float target);

} // namespace orvanta
