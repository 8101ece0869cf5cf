// The figures of the town: buildings, research, training, cards and the wall, for the protocol's document,
// from the constants and rules beside this file.

#include "app/protocol_figures.h"
#include "backend/balance.h"
#include "city/building_rules.h"
#include "city/card_rules.h"
#include "city/city_functions.h"
#include "city/defense_rules.h"
#include "city/research_rules.h"
#include "city/training_rules.h"
#include "collection/inventory_rules.h"
#include "collection/ozmar_rules.h"
#include "missions/success_rules.h"
#include "session/records.h"

#include <span>
#include <vector>

namespace orvanta::figures {
namespace {

/// The names of the kinds of bonus, as the source spells them.
#define ORVANTA_KIND(kind) {BonusKind::kind, #kind}
// kindName finds an entry by its position and ignores the number stored beside the name, while the
// bonus table prints that number. The entries therefore have to stand in the order of BonusKind's
// values, so that both give the same name for a kind. A kind added to the enum needs its entry at
// the same place here: an entry too many does not compile, but one too few leaves an empty name at
// the end.
constexpr std::array<std::pair<int, std::string_view>, BonusKind::COUNT> bonusKindNames{{
    ORVANTA_KIND(FoodGenBonus),          ORVANTA_KIND(IronGenBonus),
    ORVANTA_KIND(WoodGenBonus),          ORVANTA_KIND(PoblationBonus),
    ORVANTA_KIND(WarehouseBonus),        ORVANTA_KIND(BuildingCostBonus),
    ORVANTA_KIND(BuildingDurationBonus), ORVANTA_KIND(ResearchCostBonus),
    ORVANTA_KIND(ResearchDurationBonus), ORVANTA_KIND(ArmySizeBonus),
    ORVANTA_KIND(MissionDurationBonus),  ORVANTA_KIND(RestingTimeBonus),
    ORVANTA_KIND(MissionChanceBonus),    ORVANTA_KIND(MissionExperienceBonus),
    ORVANTA_KIND(ResourceEarningsBonus), ORVANTA_KIND(ResourceChanceBonus),
    ORVANTA_KIND(TroopEfficencyBonus),   ORVANTA_KIND(MissionHonorBonus),
    ORVANTA_KIND(MissionGoldBonus),      ORVANTA_KIND(TrainingTimeBonus),
    ORVANTA_KIND(TrainingCostBonus),     ORVANTA_KIND(PowerCostBonus),
    ORVANTA_KIND(PowerDurationBonus),    ORVANTA_KIND(PasiveIncreaseBonus),
    ORVANTA_KIND(MissionDifficult),      ORVANTA_KIND(DefenseBonus),
}};
#undef ORVANTA_KIND

// Works out two sample costs with troopCost, one for a plain troop and one for a myth troop, and
// sets them into the text. The numbers thus follow the rule in the code. cityFigures puts the
// result below the table of prices.
std::string troopNotes() {
    std::string out;
    // Troop types are counted from 1 here, and the 5 stands for the snapshot's CostPerTroops. By
    // the rule in the text this gives 5 food and truncate(2.5) = 2 iron.
    const TroopCost plain = troopCost(1, 5);
    // firstMythType counts from 0, as its use on troopNames below shows, while troopCost counts
    // types from 1. Without the + 1 the sample would be the last plain troop, which costs no wood.
    const TroopCost myth = troopCost(firstMythType + 1, 5);
    // Wood is optional in a TroopCost, so value_or(0) supplies a number to print even when a cost
    // has none. The myth troop's wood stands for its food and iron too, because the three amounts
    // are equal.
    out += fmt::format(
        "`{}` costs no gold: a troop is paid when its time is up, `CostPerTroops` food and half as much "
        "iron, truncated (so {} food and {} iron at 5), and `CostPerTroops` each of food, iron and wood for "
        "the "
        "{} (`firstMythType`, {} at 5). The snapshot's `CostPerTroops` and `TimePerTroop` are the back "
        "end's: "
        "the local one asks {} food and {} s (`troopFoodCost`, `troopSeconds`), shortened by the "
        "training-cost "
        "and training-time bonuses.\n",
        remote::SetTroopTraining::name, plain.food, plain.iron,
        joined(std::span(troopNames).subspan(firstMythType)), myth.wood.value_or(0),
        balance::city::troopFoodCost, balance::city::troopSeconds);
    return out;
}

// Writes one row for each entry of bonusKindNames. The index column is the position of that kind's
// percentage in TotalBonus and in each source of BonusData, so a reader can go from a record's
// array to a name.
std::string bonusTable() {
    std::string out =
        "#### Kinds of bonus\n\n`TotalBonus` and each source of `BonusData` have one percentage for each "
        "kind, "
        "by index. A source that a record lacks counts 0; the total may be more than the sources shown, "
        "since "
        "boost tokens, Ozmar sets, trophies and the like have no line of their own (`breakDownBonus`).\n\n"
        "| Index | Kind | Shown as |\n|---|---|---|\n";
    for (const auto& [kind, name] : bonusKindNames)
        out += fmt::format("| {} | `{}` | {} |\n", kind, name, BonusKind::BonusText.at(kind));
    return out;
}

// Explains the two ways an Ozmar helps the town: placed on a building, with a table of how well
// each kind suits it, and slotted, with its passive and the bonus of a set.
std::string powerUpRules() {
    // As an example of the formula, with b at 10 and s at 25 the building gains 10 + truncate(2.5)
    // = 12 percent. Only the second term is truncated, and a suitability of 0 still leaves b. The
    // names of the Ozmar kinds close this text because they are the key to the last column of the
    // table.
    std::string out = fmt::format(
        "#### An Ozmar on a building\n\n`SetOzmarBuilding` puts an Ozmar on a building for at least {} "
        "(`powerUpLock`). It adds p percent to the building's kind of bonus, and shortens its upgrades by p "
        "as "
        "well: p = b + truncate(b × s / 100), where b = {} × (`RaritySelected` + 1) "
        "(`powerUpPercentPerRarity`; "
        "rarity from 0 for {}) and s is the building's suitability for that kind of Ozmar plus the Ozmar's "
        "`LevelSelected` (`powerUpBonus`). The suitability, by Ozmar kind in the order of `ozmarKinds`, "
        "{}:\n\n"
        "| Building | Bonus raised | Suitability |\n|---|---|---|\n",
        daysOf(powerUpLock), powerUpPercentPerRarity, rarities.front().name,
        joined(ozmarKinds, [](const OzmarTraits& ozmar) { return ozmar.name; }));
    // BuildingsBenefit is printed as a bare list of numbers, so its order has to be that of
    // ozmarKinds, which the text above the table gives.
    for (const BuildingFacts& facts : buildingFacts)
        out += fmt::format("| {} | `{}` | {} |\n", facts.buildingText, kindName(facts.bonusKind),
                           joined(facts.BuildingsBenefit));
    out += fmt::format(
        "\nA slotted Ozmar (`SelectOzmar`, {} slots, at most {} of a kind) adds its passive to one kind: "
        "{}; {} slotted Ozmars of one civilisation add {} percent more (`ozmarSetSize`, `ozmarSetBonus`).\n",
        ozmarSlotCount, mostOzmarsOfAKind,
        joined(ozmarKinds,
               [](const OzmarTraits& ozmar) {
                   // Gives one passive as name, kind and percent. The kind goes through kindName,
                   // so it is spelled as in the table of bonus kinds and can be looked up there.
                   return fmt::format("{} `{}` {}", ozmar.name, kindName(ozmar.passiveKind),
                                      ozmar.passivePercent);
               }),
        ozmarSetSize, ozmarSetBonus);
    return out;
}

// Describes the wall's week, its donations and its odds. The day of the attack is computed by
// giving startOfDefenseWeek a known Monday, so the text stays right if the rule moves to another
// day.
std::string wallRules() {
    // A Monday; the weekday that the attack falls on follows from the rule.
    constexpr auto monday = std::chrono::sys_days{std::chrono::year{2024} / 1 / 8};
    // Sunday comes first because c_encoding, which picks the name below, counts Sunday as 0 and
    // Saturday as 6.
    constexpr std::array<std::string_view, 7> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
    // A weekday can only be made from whole days, so floor drops the time of day from the start of
    // the week.
    const std::chrono::weekday day{std::chrono::floor<std::chrono::days>(startOfDefenseWeek(monday))};
    const std::string_view attack = weekdays.at(day.c_encoding());
    const auto pointsOf = [](const DonationKind& kind) {
        // The names stand in the order of Resource's values, since the resource's number is the
        // index: 0 is gold, 1 iron, 2 wood and 3 food. A new or moved resource has to be changed
        // here as well.
        constexpr std::array<std::string_view, Resource::COUNT> names{"gold", "iron", "wood", "food"};
        return fmt::format("{} {}", kind.multiplier, names.at(static_cast<std::size_t>(kind.resource)));
    };
    // The arguments fill the places of the text strictly in order, and two swapped integers would
    // still compile. topDonationLevel is passed twice: once as the highest level and once as the
    // divisor of HonorReduced. As an example of the levels, with CostNeeded at 900 a third is 300
    // points, so 650 points reach level 2. If the wall then falls, it is one level short of the
    // top and loses a third of HonorReduced and one building level.
    return fmt::format(
        "#### The wall\n\nThe wall is attacked every {} at 00:00 UTC, and its week (`GetCurrentAttack`) runs "
        "from one attack to the next (`startOfDefenseWeek`). Donations (`SaveRessources`) count resource "
        "points "
        "for each unit given: {} (`donationKinds`), up to `CostNeeded` in all. The donation level is how "
        "many "
        "thirds of `CostNeeded` have been given, 0 to {} (`topDonationLevel`); the top level sets "
        "`IsIncreasedChance`. When the wall holds, the attack brings {} % of the points of the level reached "
        "as "
        "honour and {} % as experience for the hero (`honorRewardShare`, `experienceRewardShare`); when it "
        "falls, it takes `HonorReduced` / {} honour and one building level for each level short of the "
        "top.\n\n"
        "The wall's strength is the defense's `CurrentSuccess`, in percent, and the attack is held with that "
        "chance. Each `AddTroops` adds to it the estimate of the model of missions (Costs and chances) "
        "against "
        "`Difficult`, with the troop strengths {} (`wallTroopBenefit`), the hero's rarity points and "
        "`DefenseBonus` in place of the mission-chance bonus, capped at {} or, with `IsIncreasedChance`, {}. "
        "The "
        "local back end sets, for a wall of level n, `CostNeeded` {} n, `Difficult` {} + {} n and "
        "`HonorReduced` {} n (`defenseCostPerLevel`, `defenseBaseDifficulty`, `defenseDifficultyPerLevel`, "
        "`defenseHonorLossPerLevel`).\n",
        attack, joined(donationKinds, pointsOf), topDonationLevel, honorRewardShare, experienceRewardShare,
        topDonationLevel, joined(wallTroopBenefit), usualChanceCap, raisedChanceCap,
        balance::city::defenseCostPerLevel, balance::city::defenseBaseDifficulty,
        balance::city::defenseDifficultyPerLevel, balance::city::defenseHonorLossPerLevel);
}

// Tabulates the rules of production, storage, population and level bonus by calling them for a few
// levels, so a changed base constant shows up in the document without an edit here.
std::string townTable() {
    std::string out = fmt::format(
        "#### Production and levels\n\nBy a building's level (`levelRows`): what a mine, sawmill or farm "
        "makes in "
        "a minute before its bonus (`productionRate`, from `baseRatio`; `producers` names the bonus of "
        "each), the "
        "warehouse's size (`warehouseSizeAt`, from `baseWareHouse`), the population that housing gives "
        "(`populationAt`, from `basePoblation`), and what the levels of the City hall, the Barracks, "
        "Research "
        "and the Wall add to their bonus (`levelBonus`), in percent:\n\n| Level | Per minute | Warehouse | "
        "Population | City hall, Barracks, Research | Wall |\n|---|---|---|---|---|---|\n");
    // The levels are samples, closer together at the start, and end with the highest level. A
    // bonus of 0 gives the bare production rate. The City hall's values also stand for the
    // Barracks and Research, which share a column, while the Wall has its own.
    for (const int level : {1, 2, 5, 10, 20, 30, maxBuildingLevel})
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", level, productionRate(level, 0),
                           warehouseSizeAt(level), populationAt(level), levelBonus(BuildingKind::CITY, level),
                           levelBonus(BuildingKind::WALL, level));
    return out;
}

/// "1, 3, 6": the levels at which slot after slot opens, given how many are open at a level.
template <class OpenAt>
std::string openingLevels(int highestLevel, OpenAt openAt) {
    std::vector<std::string> levels;
    // open is the number of slots accounted for so far. It starts with those open at level 0,
    // which are therefore not listed. If openAt gives 0 at level 0, 1 from level 1, 2 from level 3
    // and 3 from level 6, the list is "1, 3, 6".
    for (int level = 0, open = openAt(0); level <= highestLevel; ++level) {
        // A level that opens two slots at once is written twice, so when no slot is open at level
        // 0, the n-th entry is the level of slot n. openAt must not fall as the level rises: a
        // lower count adds nothing and does not take back an entry.
        for (; open < openAt(level); ++open) levels.push_back(fmt::format("{}", level));
    }
    return joined(levels);
}

// Questions upgradeRefusal and the slot rules with chosen situations and writes down what they
// answer. The quoted refusals are thus the very texts that the game shows, and the examples of
// levels follow the rule.
std::string upgradeRules() {
    // An empty refusal means that the upgrade may start. Wood and iron are set far above what the
    // example levels ask, so that a refusal here speaks of the level and not of the resources.
    const auto mayUpgrade = [](int level, int cityHall) {
        return upgradeRefusal({.level = level, .cityHallLevel = cityHall, .wood = 1e9F, .iron = 1e9F})
            .empty();
    };
    // Climbs from 0 until the next level is refused. With the City hall at 3, a building at 3
    // passes and one at 4 does not, by the rule that the text gives, so the search ends at 3. The
    // limit on a building's level also ends it, should the City hall's rule ever be dropped.
    int highestBeside3 = 0;
    while (mayUpgrade(highestBeside3 + 1, 3)) ++highestBeside3;
    // The first level that the search found refused. Its refusal is the text quoted for a building
    // above the City hall.
    const UpgradeSituation tooHigh{
        .level = highestBeside3 + 1, .cityHallLevel = 3, .wood = 1e9F, .iron = 1e9F};
    using namespace balance::city;
    // Each quoted refusal comes from a situation in which that reason is the first to hold, so the
    // order of the checks in upgradeRefusal matters here. openTrainingSlots at level 0, without
    // researches but with the premium feature, leaves just the premium's share, which the text
    // gives as the slots it adds. The search for Ozmar slots stops at player level 100, so a slot
    // that opened later would not be listed.
    return fmt::format(
        "#### Upgrades and training slots\n\n"
        "The game checks an upgrade before it calls `SetUpgradeBuilding`, and the local back end refuses it "
        "with "
        "409 for the same reasons and with the same texts, the first that holds: \"{}\" "
        "while one upgrade runs (two while the premium building feature runs); \"{}\" at level {} "
        "(`maxBuildingLevel`); \"{}\" when the building's level is above the City hall's; then too little "
        "wood "
        "and iron, or from level {} gold. So a building of the City hall's level may still be raised, one "
        "level "
        "above it: with the City hall at 3, a building at {} may start an upgrade and one at {} may not; the "
        "City hall itself is never held back (`upgradeRefusal`).\n\n"
        "What an upgrade asks is the building's `CurrentRequiredRess` and `TimeBuilding`, which the back end "
        "writes after each level. The local back end asks, for the upgrade from level n, {} + {} (n − 1) "
        "units "
        "and truncate({} × n^{}) seconds, in single precision (`firstUpgradeCost`, `upgradeCostPerLevel`, "
        "`firstUpgradeSeconds`, `upgradeTimeExponent`); the bonuses and the Ozmar shorten both (Costs and "
        "chances).\n\n"
        "The Barracks open training slots at levels {} (slot 1 at the first, slot 2 at the second and so on: "
        "`barracksLevelForSlot`); the two slot researches add one each, and the premium training feature {} "
        "more while it runs, up to {} (`openTrainingSlots`). The Barracks' description says \"every 5 "
        "levels\": "
        "that is the game's own text, and the levels above are the rule. Ozmar slots open at player levels "
        "{}, "
        "and the two Ozmar slot researches add one each, up to {} (`openOzmarSlots`).\n",
        upgradeRefusal({.upgradesRunning = 1}), upgradeRefusal({.level = maxBuildingLevel}), maxBuildingLevel,
        upgradeRefusal(tooHigh), firstGoldLevel, highestBeside3, highestBeside3 + 1, firstUpgradeCost,
        upgradeCostPerLevel, firstUpgradeSeconds, upgradeTimeExponent,
        openingLevels(maxBuildingLevel, [](int level) { return openTrainingSlots(level, 0, false); }),
        openTrainingSlots(0, 0, true), trainingSlotCount,
        openingLevels(100, [](int level) { return openOzmarSlots(level, 0); }), ozmarSlotCount);
}

// Describes the rules of research and then lists the whole tree. A research's id is its index in
// researchTree, both in the first column and where another research requires it.
std::string researchTable() {
    using namespace balance::city;
    // As an example of the effort, level 3 of a research of tier 2 has e = 2 × 3 = 6, and its wood
    // is the base plus 6 times the wood per effort. highestResearchLevel is passed twice, as the
    // number of levels and as the level that a slot research counts as, which makes its single
    // level as dear as the last one of another research of its tier.
    std::string out = fmt::format(
        "#### The research tree\n\n{} researches (`researchTree`, by `ResearchId`) in {} tiers; the Research "
        "building opens tier 1, 2 and so on at its levels {} (`researchTierLevels`), and a research opens "
        "once each that it "
        "requires has level {} (`prerequisiteLevel`), or its only level. A research has {} levels "
        "(`highestResearchLevel`), each adding its percentage to its kind of bonus, but for those that open "
        "a "
        "slot (kind {}, `opensSlot`), which have one. `SetResearch` refuses a research that is not open with "
        "409.\n\n"
        "What a level asks is the record's `researchWoodCost`, `researchGoldCost` and `researchTime`. The "
        "local "
        "back end asks, for level l of a research of tier t, with e = t × l (a slot research counts as level "
        "{}): "
        "{} + {} e wood, {} e gold and truncate({} × e^{}) seconds (`researchBaseWood`, "
        "`researchWoodPerEffort`, `researchGoldPerEffort`, `firstResearchSeconds`, `researchTimeExponent`), "
        "shortened by the research bonuses.\n\n"
        "| `researchID` | Name | Tier | Bonus | Percent a level | Levels | Requires "
        "|\n|---|---|---|---|---|---|---|\n",
        researchTree.size(), researchTierLevels.size(), joined(researchTierLevels), prerequisiteLevel,
        highestResearchLevel, ResearchTraits::opensSlot, highestResearchLevel, researchBaseWood,
        researchWoodPerEffort, researchGoldPerEffort, firstResearchSeconds, researchTimeExponent);
    // The id follows the name so that a requirement can be found by the first column of the table.
    const auto nameOf = [](int id) {
        return fmt::format("{} ({})", researchTree.at(id).mainDescription, id);
    };
    for (std::size_t id = 0; id < researchTree.size(); ++id) {
        const ResearchTraits& research = researchTree[id];
        std::vector<std::string> needs;
        // A research has at most two prerequisites, and NONE marks a place that is not used. NONE
        // must be skipped before nameOf, which looks the id up in the tree. If both are NONE,
        // needs stays empty and the row says "nothing".
        for (const int before : {research.firstPrerequisite, research.secondPrerequisite})
            if (before != ResearchId::NONE) needs.push_back(nameOf(before));
        // opensSlot is a mark in the place of a kind of bonus, so it has to be tested before the
        // type is given to kindName. The conditional below evaluates only the branch it picks,
        // which keeps the mark out of that lookup, and the percentage is left blank.
        const bool slot = research.bonusType == ResearchTraits::opensSlot;
        out +=
            fmt::format("| {} | {} | {} | {} | {} | {} | {} |\n", id, research.mainDescription, research.tier,
                        slot ? "opens a slot" : fmt::format("`{}`", kindName(research.bonusType)),
                        slot ? "" : fmt::format("{}", research.quantityBonus), research.maxLevel(),
                        needs.empty() ? "nothing" : joined(needs));
    }
    return out;
}

} // namespace

// Returns a view of a string literal, which stays valid for the whole run. The name is found by
// position in bonusKindNames.
std::string_view kindName(int kind) {
    // A negative kind becomes a very large index in the cast, so at() throws std::out_of_range for
    // it, just as for a kind past the end.
    return bonusKindNames.at(static_cast<std::size_t>(kind)).second;
}

// Gathers the prices, their notes, the sections and the limits into one value. The numbers are
// read from the constants or computed by the pricing rules, and the constant's name goes beside
// them, so a reader can find the source of a figure.
Figures cityFigures() {
    Figures figures;
    {
        using namespace remote;
        // A BonusData without any bonus, so that the sample prices show the plain rule.
        const BonusData none;
        // The sample passes through reduceCostPrice itself. That price is truncated with nothing
        // added, so if one gold stood for 20 units, a cost of 50 would give truncate(2.5) = 2.
        const int sampleCost = 50;
        // Here 1 is added after truncating, so even a time shorter than one gold's worth costs 1
        // gold. If one gold stood for 20 seconds, 30 seconds would give truncate(1.5) + 1 = 2.
        const int sampleSeconds = 30;
        // Each row holds the function's name, its price and the constants behind it. The names
        // come from the function types, so a renamed function is renamed here too. The row for
        // SaveRessources reads the last entry of donationKinds as gold, so gold has to stay last
        // in that list.
        figures.prices = {
            {SetUpgradeBuilding::name,
             fmt::format("from level {}: c / {}, c as in Costs and chances; below it wood and iron",
                         firstGoldLevel, unitsPerUpgradeGold),
             "`firstGoldLevel`, `unitsPerUpgradeGold`"},
            {BuildingReduceCost::name,
             fmt::format(
                 "truncate(c′ / {}), where c′ is `CurrentRequiredRess` shortened by the building-cost bonus "
                 "alone, without the power-up: {} for a cost of {}",
                 reduceCostUnitsPerGold,
                 reduceCostPrice(BuildingData{.CurrentRequiredRess = sampleCost}, none), sampleCost),
             "`reduceCostUnitsPerGold`"},
            {BuildingReduceTime::name,
             fmt::format(
                 "truncate(t′ / {}) + 1, where t′ is `TimeBuilding` shortened by the building-duration "
                 "bonus: {} for {} s",
                 reduceTimeSecondsPerGold, reduceTimePrice(BuildingData{.TimeBuilding = sampleSeconds}, none),
                 sampleSeconds),
             "`reduceTimeSecondsPerGold`"},
            {SetResearch::name,
             "`researchGoldCost`, shortened by the research-cost bonus, and its wood likewise",
             "`researchCost`"},
            {ReduceResearch::name,
             fmt::format("truncate(seconds left / {}) + 1; nothing once the time is up",
                         researchSecondsPerGold),
             "`researchSecondsPerGold`"},
            {BuyBlackMarket_Militia::name,
             fmt::format("{} for each militia of the offer (the local back end's choice)",
                         balance::city::goldPerMilitia),
             "`goldPerMilitia`"},
            {RerollCard::name, fmt::format("{}", cardRerollCost), "`cardRerollCost`"},
            {SaveRessources::name,
             fmt::format("the gold given; each gold counts {} points", donationKinds.back().multiplier),
             "`donationKinds`"},
        };
    }
    figures.priceNotes = troopNotes();
    // The sections are kept in the order of this list. The table of bonus kinds comes first, since
    // the later sections refer to the kinds by the names it introduces.
    figures.sections = {bonusTable(), powerUpRules(), wallRules(),
                        townTable(),  upgradeRules(), researchTable()};
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    // Each limit holds what it is, its value as text, and the constants' names. Where one row
    // carries several values, the description, the values and the names give them in the same
    // order.
    figures.limits = {
        {"Highest level of a building", text(maxBuildingLevel), "`maxBuildingLevel`"},
        {"What a bought reduction takes off the next upgrade's cost or time, in percent",
         text(reductionPercent), "`reductionPercent`"},
        {"Bonus cards, and cards in an offer", fmt::format("{}, {}", TOTAL_CARDS, cardsInOffer),
         "`TOTAL_CARDS`, `cardsInOffer`"},
        {"Highest level of a research; the level of those before it that opens it",
         fmt::format("{}; {}", highestResearchLevel, prerequisiteLevel),
         "`highestResearchLevel`, `prerequisiteLevel`"},
        {"Level of the research building that opens each tier", joined(researchTierLevels),
         "`researchTierLevels`"},
        {"Training slots; troop types; a quantity that trains without end",
         fmt::format("{}; {}; {}", trainingSlotCount, troopTypeCount, endlessTraining),
         "`trainingSlotCount`, `troopTypeCount`, `endlessTraining`"},
        {"Kind of bonus of a research that opens a slot instead", text(ResearchTraits::opensSlot),
         "`opensSlot`"},
        {"The wall's week", daysOf(defenseWeek), "`defenseWeek`"},
    };
    return figures;
}

} // namespace orvanta::figures
