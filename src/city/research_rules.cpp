/*
 * Holds the research tree and the rules that read it. A research is available once its tier is
 * open and its prerequisites have come far enough; whether it may then start depends on the
 * researches running, its level, the gold and the wood, in that order. The functions keep no
 * state: they work from the snapshot's researches, the bonuses and the moment that the caller
 * passes in.
 */
#include "city/research_rules.h"

#include "engine/lookup.h"
#include "session/rules.h"

#include <algorithm>

namespace orvanta {
namespace {

using Id = ResearchId;
using Kind = BonusKind;

// A research that the snapshot lacks counts as level 0, so a short or empty list leaves
// prerequisites unmet instead of reading past the end.
int levelOf(const std::vector<ResearchData>& researches, int id) {
    const ResearchData* research = elementAt(researches, id);
    return research ? research->currentLevel : 0;
}

int slotsWon(const std::vector<ResearchData>& researches, int first, int second) {
    // The second slot is asked first and is enough by itself, because the tree puts the first slot
    // research among the ones that lead to it.
    if (levelOf(researches, second) > 0) return 2;
    return levelOf(researches, first) > 0 ? 1 : 0;
}

} // namespace

// The rows must stay in the order of `ResearchId`, since an id is used directly as the index.
// After the two texts come the bonus kind, the percent for each level, the tier and up to two
// prerequisites, which default to NONE. The fifth row, MISSION_SPEED, gives 5 percent a level in
// tier 2 and needs ARMY_SIZE and TRAINING_SPEED. A forgotten row would still compile: the later
// rows would move up one id, and the last entry would be blank with tier 0.
constexpr std::array<ResearchTraits, Id::COUNT> researchTree{{
    {"Army Size", "Increases the size of the army", Kind::ArmySizeBonus, 5, 1},
    {"Training Speed", "Reduces training speed", Kind::TrainingTimeBonus, 5, 1},
    {"Warehouse Size", "Increases total storage size", Kind::WarehouseBonus, 5, 1},
    {"Population", "Increases the total population of the city", Kind::PoblationBonus, 5, 1},
    {"Mission Speed", "Reduce mission speed", Kind::MissionDurationBonus, 5, 2, Id::ARMY_SIZE,
     Id::TRAINING_SPEED},
    {"Building Speed", "Reduces the time of leveling up constructions", Kind::BuildingDurationBonus, 5, 2,
     Id::WAREHOUSE_SIZE, Id::POBLATION},
    {"Defense Bonus", "Increases the defense bonus in the wall", Kind::DefenseBonus, 2, 2, Id::MISSION_SPEED},
    {"Training Cost", "Reduces training cost per unit", Kind::TrainingCostBonus, 5, 2, Id::MISSION_SPEED,
     Id::BUILDING_SPEED},
    {"Power Duration", "Increases the duration of powers", Kind::PowerDurationBonus, 2, 2,
     Id::BUILDING_SPEED},
    {"Mission Chance", "Increases the chance of missions", Kind::MissionChanceBonus, 1, 3, Id::DEFENSE_BONUS,
     Id::TRAINING_COST},
    {"Research Speed", "Reduces research time", Kind::ResearchDurationBonus, 5, 3, Id::TRAINING_COST,
     Id::POWER_DURATION},
    {"Mission Experience", "Increases the experience received in missions", Kind::MissionExperienceBonus, 3,
     3, Id::MISSION_CHANCE},
    {"Resource Chance", "Increases the chance of receiving resources in missions", Kind::ResourceChanceBonus,
     1, 3, Id::MISSION_CHANCE},
    {"Wood Generation", "Increases wood generation in the city", Kind::WoodGenBonus, 5, 3,
     Id::RESEARCH_SPEED},
    {"Power Cost", "Reduces the cost to purchase powers", Kind::PowerCostBonus, 5, 3, Id::RESEARCH_SPEED},
    {"Mission Speed", "Reduces mission time", Kind::MissionDurationBonus, 5, 4, Id::MISSION_EXP,
     Id::RESOURCE_CHANCE},
    {"Research Cost", "Reduces the cost of research", Kind::ResearchCostBonus, 5, 4, Id::WOOD_GEN,
     Id::POWER_COST},
    {"Army Size 2", "Increases the size of the army", Kind::ArmySizeBonus, 5, 4, Id::MISSION_SPEED_2},
    {"Troop Effectiveness", "Increases troop effectiveness in missions", Kind::TroopEfficencyBonus, 2, 4,
     Id::MISSION_SPEED_2},
    {"Building Cost", "Reduces the cost of leveling up constructions", Kind::BuildingCostBonus, 5, 4,
     Id::RESARCH_COST},
    {"Pasive Increase", "Increases the passives of selected ozmars", Kind::PasiveIncreaseBonus, 3, 4,
     Id::RESARCH_COST},
    {"Resource Amount", "Increases the amount of resources received in missions", Kind::ResourceEarningsBonus,
     2, 4, Id::ARMY_SIZE_2, Id::EFFECTIVENESS},
    {"Training Cost 2", "Reduces training cost per unit", Kind::TrainingCostBonus, 5, 4, Id::EFFECTIVENESS,
     Id::BUILDING_COST},
    {"Mission Honor", "Increases the honor received in missions", Kind::MissionHonorBonus, 5, 4,
     Id::BUILDING_COST, Id::PASIVE_INCREASE},
    {"+1 Barrack Slot", "Increases the size of the barracks by 1", ResearchTraits::opensSlot, 1, 5,
     Id::RESOURCE_CHANCE_2, Id::TRAINING_COST_2},
    {"+1 Ozmar Slot", "Increases the size of the ozmars by 1", ResearchTraits::opensSlot, 1, 5,
     Id::TRAINING_COST_2, Id::MISSION_HONOR},
    {"Iron Generation", "Increases iron generation in the city", Kind::IronGenBonus, 3, 5, Id::BARRACKS_SLOT},
    {"Training Speed 2", "Reduces training speed", Kind::TrainingTimeBonus, 5, 5, Id::BARRACKS_SLOT},
    {"Food Generation", "Increases food generation in the city", Kind::FoodGenBonus, 3, 5, Id::OZMARS_SLOT},
    {"Power Time", "Increases the time of the powers", Kind::PowerDurationBonus, 2, 5, Id::OZMARS_SLOT},
    {"Mission Experience 2", "Increases the experience received in missions", Kind::MissionExperienceBonus, 5,
     5, Id::IRON_GEN},
    {"Troop Effectiveness 2", "Increases troop effectiveness in missions", Kind::TroopEfficencyBonus, 3, 5,
     Id::TRAINING_DURATION},
    {"Mission Difficult", "Reduces the mission difficult", Kind::MissionDifficult, 5, 5, Id::FOOD_GEN},
    {"Mission Gold", "Increases the gold received in missions", Kind::MissionGoldBonus, 3, 5, Id::POWER_TIME},
    {"+1 Barrack Slot", "Increases the size of the barracks by 1", ResearchTraits::opensSlot, 1, 6,
     Id::MISSION_EXP_2, Id::EFFECTIVENESS_2},
    {"+1 Ozmar Slot", "Increases the size of the ozmars by 1", ResearchTraits::opensSlot, 1, 6,
     Id::MISSION_DIFFICULT, Id::MISSION_GOLD},
}};

int openResearchTier(int buildingLevel) {
    // Counts the tier levels that the building has reached. Level 12 has reached 1, 5 and 10,
    // which gives tier 3; level 0 gives 0, and from level 25 on it is 6.
    return static_cast<int>(
        std::ranges::count_if(researchTierLevels, [&](int level) { return buildingLevel >= level; }));
}

bool prerequisiteMet(const std::vector<ResearchData>& researches, int prerequisite) {
    // Must come before the lookup below: NONE is 99, which lies beyond the end of the tree.
    if (prerequisite == Id::NONE) return true;
    // A research with a single level can't reach 5, so the smaller of the two is asked: level 1
    // for a slot research, level 5 for the others. The index is not checked, so a prerequisite has
    // to be NONE or an id below COUNT.
    return levelOf(researches, prerequisite) >=
           std::min(prerequisiteLevel, researchTree[prerequisite].maxLevel());
}

bool researchAvailable(const std::vector<ResearchData>& researches, int id, int openTier) {
    const ResearchTraits* research = elementAt(researchTree, id);
    // The null test comes first, so an id outside the tree is simply not available. Both
    // prerequisites must be met, not just one. A research that is complete or already running
    // still counts as available here; `researchRefusal` deals with those.
    return research && research->tier <= openTier &&
           prerequisiteMet(researches, research->firstPrerequisite) &&
           prerequisiteMet(researches, research->secondPrerequisite);
}

int researchedTrainingSlots(const std::vector<ResearchData>& researches) {
    return slotsWon(researches, Id::BARRACKS_SLOT, Id::BARRACKS_SLOT_2);
}

int researchedOzmarSlots(const std::vector<ResearchData>& researches) {
    return slotsWon(researches, Id::OZMARS_SLOT, Id::OZMARS_SLOT_2);
}

ResearchCost researchCost(const ResearchData& research, const BonusData& bonus) {
    // Wood and gold share this one reduction, while the time below takes the bonus for duration
    // instead.
    const int cheaper = totalBonus(bonus, Kind::ResearchCostBonus);
    return {.wood = CalculateModifiedBonus(research.researchWoodCost, cheaper),
            .gold = CalculateModifiedBonus(research.researchGoldCost, cheaper),
            .seconds = CalculateModifiedBonus(research.researchTime,
                                              totalBonus(bonus, Kind::ResearchDurationBonus))};
}

bool researchRuns(const ResearchData& research) {
    return research.researchStatus == MissionStatus::RUNNING;
}

int countRunningResearches(const std::vector<ResearchData>& researches, Instant now) {
    return static_cast<int>(std::ranges::count_if(researches, [&](const ResearchData& research) {
        // The comparison is strict, so a research that ends exactly now no longer counts and
        // leaves room for the next one. `Research::update` reports at that same moment, as it
        // tests for a finish time at or before now.
        return researchRuns(research) && research.researchFinishTime > now;
    }));
}

std::optional<ResearchRefusal> researchRefusal(const ResearchSituation& situation) {
    // The first refusal that applies is the one shown, so a player who lacks both gold and wood
    // reads only about the gold. With premium one running research still lets a second start, and
    // two refuse a third; without it, one is enough to refuse.
    if (situation.researchesRunning >= (situation.premium ? 2 : 1)) {
        return {{"Research running", "There's already a research running"}};
    }
    if (situation.complete) return {{"Research Level Max.", "Max. level reached"}};
    // The balance is in hundredths of a gold, so the price is converted before the two are
    // compared. Having exactly the price is enough, for gold and for wood.
    if (situation.balance < hundredths(situation.cost.gold)) return {{"Research cost", "Not enough gold"}};
    if (situation.wood < static_cast<float>(situation.cost.wood))
        return {{"Research cost", "Not enough wood"}};
    // No value means that the research may start.
    return std::nullopt;
}

int speedUpPrice(const ResearchData& research, Instant now) {
    // The division drops the part of a minute: 59 seconds left cost 1 gold, 60 cost 2 and 150 cost
    // 3. A finish time that has already passed counts as 0 seconds, so the price never falls below
    // 1.
    return std::max(secondsBetween(now, research.researchFinishTime), 0) / researchSecondsPerGold + 1;
}

} // namespace orvanta
