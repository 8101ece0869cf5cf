// The figures of missions and daily quests, for the protocol's document, from the constants and rules beside
// this file.

#include "app/protocol_figures.h"
#include "backend/balance.h"
#include "collection/inventory_rules.h"
#include "missions/daily_quest_records.h"
#include "missions/missions_functions.h"
#include "missions/rules.h"
#include "missions/success_rules.h"

namespace orvanta::figures {
namespace {

// Writes two Markdown tables from the same `levelTables()` that `Missions` copies at its start, so
// a change of the constants shows up in the document without an edit here. The header names the
// source constants by hand, and renaming one means changing that text too.
std::string stageTables() {
    std::string out;
    const LevelTables& tables = levelTables();
    out += "#### Stages and daily quests\n\nThe game's own table of stages (`LevelTables`, from "
           "`baseHonorPerLevel`, `initialRep`, "
           "`base_rep_mission`, `exponentRep`, `base_gold_mission`, `exponent_gold`, `base_time_mission`, "
           "`exponentTime` and `base_exp_mission`), from which it shows an event mission's rewards, before "
           "bonuses, and the honour of each level:\n\n| Stage | Honour | Gold | Seconds | Experience | "
           "Repetitions |\n|---|---|---|---|---|---|\n";
    // A sample of stages that ends with the last one. The numbers are fixed apart from
    // `stageCount`, and `at` throws for a stage beyond the tables, so a shorter table needs a
    // shorter list here.
    for (const int stage : {1, 2, 5, 10, 20, 30, 40, stageCount}) {
        // Stages count from 1 in the document and from 0 in the tables: stage 5 reads index 4.
        const auto at = static_cast<std::size_t>(stage - 1);
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", stage, tables.HonorPerMission.at(at),
                           tables.GoldPerMission.at(at), tables.DurationPerMission.at(at),
                           tables.ExpPerMission.at(at), tables.RepetitionMissions.at(at));
    }
    out += fmt::format("\nA daily quest's strengths, by its monster and then by troop type from the militia "
                       "(`dailyTroopBenefit`):\n\n| Quest monster | Strengths |\n|---|---|\n");
    // Monsters are printed by their index, from 0, unlike the stages above.
    for (std::size_t monster = 0; monster < dailyTroopBenefit.size(); ++monster)
        out += fmt::format("| {} | {} |\n", monster, joined(dailyTroopBenefit[monster]));
    return out;
}

/// What a hero of each rarity adds, in percent, to the points of the troops it leads.
std::string heroExtras() {
    // The same hero, the first of `heroKinds`, is used for every rarity, so the entries differ by
    // rarity alone. The army has no troops, as only the hero's extra is read from the estimate and
    // not the points.
    return joined(rarities, [](const RarityTraits& rarity) {
        const Army army{.heroName = std::string(heroKinds.front().name),
                        .heroRarity = std::string(rarity.name)};
        return fmt::format("{} {}", estimateSuccess({}, army, {}).heroExtra, rarity.name);
    });
}

std::string stageMissions() {
    namespace tuning = balance::missions;
    // This army has a hero and no troops, which is enough to read the hero's extra. The worked
    // example below takes over its name and rarity and adds the troops.
    const Army general{.heroName = std::string(freeHero.name), .heroRarity = std::string(freeHeroRarity)};
    // The placeholders are filled by position, so moving a sentence means moving its arguments as
    // well; two swapped numbers would still compile. The General's extra is passed twice because
    // two sentences quote it. For the example only the first troop type is filled, the militia,
    // with 10 troops against a difficulty of 10. Its points come from `estimateSuccess` itself, so
    // the printed sum follows the rule the game uses.
    return fmt::format(
        "#### Stage missions and armies\n\n"
        "A hero raises the points of every troop type it leads, as a percentage and not as points added to "
        "the chance: {} (`estimateSuccess`). The General, who is no collectible, is {} (`freeHeroRarity`) "
        "and "
        "adds {} percent as well. So 10 militia at a difficulty of 10, with no bonus, make 10 × 10 = 100 "
        "points raised by {} %: {} under the General, held at the cap of {}.\n\n"
        "Troops sent on a mission, a daily quest or to the wall are spent when the army leaves: they do not "
        "come back, whether it wins or loses, and the back end takes them from `TotalTypeTroops` and "
        "`TroopsInCity` at the launch. Only the hero comes back, and then rests for {} % of the mission's "
        "seconds, shortened by the resting-time bonus (`restingTime`).\n\n"
        "The game shows a stage's two missions as the back end deals them in `MissionTotalData`. The local "
        "back end deals the mission of stage s (from 1) and number m (0 or 1) with {} + {} s + {} m "
        "difficulty, "
        "shortened by the mission-difficulty bonus and at least 1 (`baseDifficulty`, `difficultyPerStage`, "
        "`secondMissionDifficulty`); its honour, gold, experience and seconds are the stage's row above, "
        "times "
        "{} % for the first mission and {} % for the second (`missionScale`); iron, wood and food are each "
        "{} s "
        "times the same share, each on offer with a chance of {} % plus the resource-chance bonus "
        "(`resourcesPerStage`, `resourceChance`); and its monster is drawn from the {} (`monsterNames`). A "
        "mission is dealt afresh once it is claimed.\n",
        heroExtras(), freeHeroRarity, estimateSuccess({}, general, {}).heroExtra,
        estimateSuccess({}, general, {}).heroExtra,
        estimateSuccess({.difficulty = 10},
                        {.heroName = general.heroName, .heroRarity = general.heroRarity, .troops = {10}}, {})
            .points,
        usualChanceCap, tuning::restingTime, tuning::baseDifficulty, tuning::difficultyPerStage,
        tuning::secondMissionDifficulty, tuning::missionScale.at(0), tuning::missionScale.at(1),
        tuning::resourcesPerStage, tuning::resourceChance, monsterNames.size());
}

} // namespace

// Collects three kinds of figures: prices by the name of the server function, the long text
// sections, and the limits. Each entry carries the names of the constants or rules it comes from,
// as text that has to follow a renaming by hand.
Figures missionsFigures() {
    Figures figures;
    {
        using namespace remote;
        // A sample quest, needed only to quote a price. With a cost of 10, the formula gives 10 ×
        // (0 + 1) × 2 = 20 for a first attempt.
        DailyQuestDto quest;
        quest.Stats.GoldCostPerAttempt = 10;
        // The keys are the `name` constants of the functions, so they follow a renaming. For 600
        // seconds the finishing price is a tenth of the rate per 6000, truncated, plus 1, so it is
        // never below 1 gold. The entry for `ReduceTime` says "above" and relies on that of
        // `MissionUpdate` standing before it.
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
    // The order matters: the text on stage missions refers to "the stage's row above", which is in
    // the table of the first section.
    figures.sections = {stageTables(), stageMissions()};
    // The limits have different types, and this turns each into text in the same way.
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
