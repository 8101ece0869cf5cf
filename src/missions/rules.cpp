/*
 * Works out what missions and quests pay, cost and take. Base figures per stage are built once
 * into tables, which the event rewards read, while ordinary rewards come from the mission or quest
 * record. Bonuses on rewards go through `withBonuses`, and `withoutBonuses` turns an event's final
 * rewards back into values that a record can hold.
 */
#include "missions/rules.h"

#include "engine/numbers.h"

namespace orvanta {
namespace {

LevelTables buildLevelTables() {
    using T = LevelTables;
    LevelTables tables;
    float lastRep = T::initialRep;
    for (int i = 0; i < stageCount; ++i) {
        const int stage = i + 1;
        const auto n = static_cast<float>(stage);
        // Carries the sum from stage to stage, so the loop must run in ascending order. From 3 it
        // gives 3 + 1 + 1 = 5 for stage 1 and 5 + 1 + 2 = 8 for stage 2.
        lastRep = T::base_rep_mission + lastRep + T::base_rep_mission * power(n, T::exponentRep);
        tables.RepetitionMissions[i] = lastRep;
        tables.HonorPerMission[i] = T::baseHonorPerLevel * stage + T::baseHonorPerLevel * i / 10;
        tables.GoldPerMission[i] =
            (T::base_gold_mission + T::base_gold_mission * power(n, T::exponent_gold)) / 2;
        // Stage 1 takes (0 + 1 + 5) * 70 = 420 seconds.
        tables.DurationPerMission[i] =
            (i * 3 + saturate(power(n, T::exponentTime)) + 5) * T::base_time_mission;
        tables.ExpPerMission[i] = T::base_exp_mission * stage;
    }
    return tables;
}

/// The least value that a bonus raises to the target, or past it where no whole value hits it.
int beforeBonus(int target, int percent) {
    // Rounds the division up, in 64 bits so that the product cannot overflow. A target of 5 at 100
    // percent gives (500 + 199) / 200 = 3, which the bonus takes to 6, since 2 would reach just 4.
    // A penalty of 100 percent or more leaves nothing to divide by and gives 0.
    const std::int64_t raised = std::int64_t{100} + percent;
    return raised > 0 ? saturate((std::int64_t{target} * 100 + raised - 1) / raised) : 0;
}

} // namespace

// Level 0 needs 5 * 100 = 500 honour. `at` throws for a level outside the tables.
int LevelTables::honorToPass(int level) const {
    return saturate(RepetitionMissions.at(level) * static_cast<float>(HonorPerMission.at(level)));
}

const LevelTables& levelTables() {
    static const LevelTables tables = buildLevelTables();
    return tables;
}

int priceToFinishNow(int remainingSeconds) {
    constexpr int seconds = 6000;
    // The division drops the remainder: 66 seconds cost 0 + 1 = 1 gold, 67 cost 1 + 1 = 2. Time
    // already run out counts as 0 and still costs 1.
    return saturate(std::int64_t{std::max(remainingSeconds, 0)} * finishNowGoldPer6000Seconds / seconds + 1);
}

int dailyLaunchPrice(const DailyQuestDto& quest) {
    const double attempts = quest.State.CurrentAttempt + 1.0;
    return saturate(quest.Stats.GoldCostPerAttempt * attempts * 2);
}

MissionRewards rewardsOf(const MissionsData& mission) {
    // Filled by position, so the order must follow the fields of `RewardsMissionAll`.
    return {mission.MissionHonor,        mission.MissionGold,         mission.MissionExp,
            mission.MissionResourceIron, mission.MissionResourceWood, mission.MissionResourceFood};
}

MissionRewards rewardsOf(const DailyQuestStats& quest) {
    return {quest.Honor, quest.Gold, quest.Exp, quest.Iron, quest.Wood, quest.Food};
}

MissionRewards withBonuses(const MissionRewards& rewards, const BonusData& bonus) {
    const int earnings = totalBonus(bonus, BonusKind::ResourceEarningsBonus);
    return {.honor = withBonus(rewards.honor, totalBonus(bonus, BonusKind::MissionHonorBonus)),
            .gold = withBonus(rewards.gold, totalBonus(bonus, BonusKind::MissionGoldBonus)),
            .exp = withBonus(rewards.exp, totalBonus(bonus, BonusKind::MissionExperienceBonus)),
            .iron = withBonus(rewards.iron, earnings),
            .wood = withBonus(rewards.wood, earnings),
            .food = withBonus(rewards.food, earnings)};
}

int missionDuration(int baseSeconds, const BonusData& bonus) {
    return CalculateModifiedBonus(baseSeconds, totalBonus(bonus, BonusKind::MissionDurationBonus));
}

MissionRewards eventRewards(int stage, const BonusData& bonus) {
    // The tables are indexed without a check below, so a bad stage has to leave here.
    if (stage < 0 || stage >= stageCount) return {};
    constexpr float honorFactor = 1.4F;
    constexpr float goldFactor = 0.8F;
    const LevelTables& tables = levelTables();
    // Keeps the stage's rate per second: 100 honour in 420 seconds becomes about 428.6 in 1800,
    // before the factor of 1.4.
    const auto forEventDuration = [&](auto reward) {
        return static_cast<float>(reward) / static_cast<float>(tables.DurationPerMission[stage]) *
               eventMissionSeconds;
    };
    return withBonuses({.honor = saturate(forEventDuration(tables.HonorPerMission[stage]) * honorFactor),
                        .gold = forEventDuration(tables.GoldPerMission[stage]) * goldFactor,
                        .exp = saturate(forEventDuration(tables.ExpPerMission[stage]))},
                       bonus);
}

MissionRewards eventRewards(int stage, const BonusData& bonus, float points) {
    const MissionRewards full = eventRewards(stage, bonus);
    // The product is made whole before the integer division, which drops the fraction: 50 points
    // of 7.9 gold give 395 / 100 = 3.
    const auto scaled = [points](auto reward) { return saturate(points * static_cast<float>(reward)) / 100; };
    return {
        .honor = scaled(full.honor), .gold = static_cast<float>(scaled(full.gold)), .exp = scaled(full.exp)};
}

MissionRewards withoutBonuses(const MissionRewards& event, const BonusData& bonus) {
    // Gold is fractional, so dividing by what 1 gold becomes undoes the bonus without a search for
    // a whole value. A factor of 0 or less gives 0 gold.
    const float goldFactor = withBonus(1.F, totalBonus(bonus, BonusKind::MissionGoldBonus));
    return {.honor = beforeBonus(event.honor, totalBonus(bonus, BonusKind::MissionHonorBonus)),
            .gold = goldFactor > 0 ? event.gold / goldFactor : 0,
            .exp = beforeBonus(event.exp, totalBonus(bonus, BonusKind::MissionExperienceBonus))};
}

MissionRewards withResourcesOf(const MissionsData& mission, const BonusData& bonus,
                               const MissionRewards& event) {
    // The event's values already contain their bonuses; raising them here too would count those
    // twice.
    const MissionRewards own = withBonuses(rewardsOf(mission), bonus);
    return {event.honor, event.gold, event.exp, own.iron, own.wood, own.food};
}

} // namespace orvanta
