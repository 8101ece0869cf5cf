// The figures of missions and daily quests, for the protocol's document, from the constants and rules beside
// this file.

#include "app/protocol_figures.h"
#include "missions/daily_quest_records.h"
#include "missions/missions_functions.h"
#include "missions/rules.h"
#include "missions/success_rules.h"

namespace orvanta::figures {
namespace {

std::string stageTables() {
    std::string out;
    const LevelTables& tables = levelTables();
    out += "#### Stages and daily quests\n\nThe game's own table of stages (`LevelTables`, from "
           "`baseHonorPerLevel`, `initialRep`, "
           "`base_rep_mission`, `exponentRep`, `base_gold_mission`, `exponent_gold`, `base_time_mission`, "
           "`exponentTime` and `base_exp_mission`), from which it shows an event mission's rewards, before "
           "bonuses, and the honour of each level:\n\n| Stage | Honour | Gold | Seconds | Experience | "
           "Repetitions |\n|---|---|---|---|---|---|\n";
    for (const int stage : {1, 2, 5, 10, 20, 30, 40, stageCount}) {
        const auto at = static_cast<std::size_t>(stage - 1);
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", stage, tables.HonorPerMission.at(at),
                           tables.GoldPerMission.at(at), tables.DurationPerMission.at(at),
                           tables.ExpPerMission.at(at), tables.RepetitionMissions.at(at));
    }
    out += fmt::format("\nA daily quest's strengths, by its monster and then by troop type from the militia "
                       "(`dailyTroopBenefit`):\n\n| Quest monster | Strengths |\n|---|---|\n");
    for (std::size_t monster = 0; monster < dailyTroopBenefit.size(); ++monster)
        out += fmt::format("| {} | {} |\n", monster, joined(dailyTroopBenefit[monster]));
    return out;
}

} // namespace

Figures missionsFigures() {
    Figures figures;
    {
        using namespace remote;
        DailyQuestDto quest;
        quest.Stats.GoldCostPerAttempt = 10;
        figures.prices = {
            {SkipMission::name, fmt::format("{}", goldValueSkipMission), "`goldValueSkipMission`"},
            {MissionUpdate::name,
             fmt::format("{} to raise the chance of a stopped mission; to finish a running one now, "
                         "truncate(seconds left × {} / 6000) + 1: {} for 600 s",
                         goldValueIncreaseChance, finishNowGoldPer6000Seconds, priceToFinishNow(600)),
             "`goldValueIncreaseChance`, `finishNowGoldPer6000Seconds`"},
            {LaunchDailyQuest::name,
             fmt::format("`GoldCostPerAttempt` × (`CurrentAttempt` + 1) × 2: {} for a first attempt at {}",
                         dailyLaunchPrice(quest), quest.Stats.GoldCostPerAttempt),
             "`dailyLaunchPrice`"},
            {ReduceTime::name, "as a running mission's finish, above; nothing once the time is up",
             "`finishNowGoldPer6000Seconds`"},
        };
    }
    figures.sections = {stageTables()};
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    figures.limits = {
        {"Stages, and missions in each", fmt::format("{}, {}", stageCount, missionsPerStage),
         "`stageCount`, `missionsPerStage`"},
        {"A mission's chance: at most, and once the higher chance is bought",
         fmt::format("{}, {}", usualChanceCap, raisedChanceCap), "`usualChanceCap`, `raisedChanceCap`"},
        {"Success points for a troop of the hero's culture", text(cultureEfficiency), "`cultureEfficiency`"},
        {"An event mission's seconds", text(eventMissionSeconds), "`eventMissionSeconds`"},
    };
    return figures;
}

} // namespace orvanta::figures
