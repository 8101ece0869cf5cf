/*
 * Explains why a locked research cannot be started yet, in two separate hints. researchHint looks
 * up the research in a table and names the prerequisites still missing, while buildingHint gives
 * the level that the Research building lacks. update fills both labels, or blanks them when
 * drawResearch does not know the selected id.
 */
#include "city/screens/research_locked.h"

#include "city/buildings.h"
#include "city/research.h"

namespace orvanta {
namespace {

using Id = ResearchId;

// The default id stands for no prerequisite, which lets a table entry leave out its second one.
struct Needed {
    int id = Id::NONE;
    std::string_view name;
};

struct Hint {
    int id;
    Needed first;
    Needed second;
    std::string_view joiner = " & ";
};

/// The hints have names of their own for the researches, and two of them name only one of two prerequisites.
constexpr auto hints = std::to_array<Hint>({
    {Id::MISSION_SPEED, {Id::ARMY_SIZE, "Army Size"}, {Id::TRAINING_SPEED, "Training Speed"}},
    {Id::BUILDING_SPEED, {Id::WAREHOUSE_SIZE, "Warehouse Size"}, {Id::POBLATION, "Population"}},
    {Id::DEFENSE_BONUS, {Id::MISSION_SPEED, "Mission Speed"}},
    {Id::TRAINING_COST, {Id::MISSION_SPEED, "Mission Speed"}, {Id::BUILDING_SPEED, "Building Speed"}},
    {Id::POWER_DURATION, {Id::BUILDING_SPEED, "Building Speed"}},
    {Id::MISSION_CHANCE, {Id::DEFENSE_BONUS, "Resting Time"}, {Id::TRAINING_COST, "Training Cost"}},
    {Id::RESEARCH_SPEED, {Id::POWER_DURATION, "Power Duration"}, {Id::TRAINING_COST, "Training Cost"}},
    {Id::MISSION_EXP, {Id::MISSION_CHANCE, "Mission Chance"}},
    {Id::RESOURCE_CHANCE, {Id::MISSION_CHANCE, "Mission Chance"}},
    {Id::WOOD_GEN, {Id::RESEARCH_SPEED, "Research Speed"}},
    {Id::POWER_COST, {Id::RESEARCH_SPEED, "Research Speed"}},
    {Id::MISSION_SPEED_2, {Id::MISSION_EXP, "Mission Experience"}, {Id::RESOURCE_CHANCE, "Resource Chance"}},
    {Id::RESARCH_COST, {Id::WOOD_GEN, "Wood Gen"}, {Id::POWER_COST, "Power Cost"}, "  & "},
    {Id::ARMY_SIZE_2, {Id::MISSION_SPEED_2, "Mission Speed"}},
    {Id::EFFECTIVENESS, {Id::MISSION_SPEED_2, "Mission Speed"}},
    {Id::BUILDING_COST, {Id::RESARCH_COST, "Research Cost"}},
    {Id::PASIVE_INCREASE, {Id::RESARCH_COST, "Research Cost"}},
    {Id::RESOURCE_CHANCE_2, {Id::ARMY_SIZE_2, "Army Size"}},
    {Id::TRAINING_COST_2, {Id::EFFECTIVENESS, "Efectiveness"}, {Id::BUILDING_COST, "Building Cost"}},
    {Id::MISSION_HONOR, {Id::PASIVE_INCREASE, "Pasive Increase"}},
    {Id::BARRACKS_SLOT, {Id::RESOURCE_CHANCE_2, "Army Size"}, {Id::TRAINING_COST_2, "Training Cost"}},
    {Id::OZMARS_SLOT, {Id::TRAINING_COST_2, "Training Cost"}, {Id::MISSION_HONOR, "Mission Honor"}},
    {Id::IRON_GEN, {Id::BARRACKS_SLOT, "+1 Barrack Slot"}},
    {Id::TRAINING_DURATION, {Id::BARRACKS_SLOT, "+1 Barrack Slot"}},
    {Id::FOOD_GEN, {Id::OZMARS_SLOT, "+1 Ozmar Slot"}},
    {Id::POWER_TIME, {Id::OZMARS_SLOT, "+1 Ozmar Slot"}},
    {Id::MISSION_EXP_2, {Id::IRON_GEN, "Resting Time"}},
    {Id::EFFECTIVENESS_2, {Id::TRAINING_DURATION, "Training Duration"}},
    {Id::MISSION_DIFFICULT, {Id::FOOD_GEN, "Food Gen"}},
    {Id::MISSION_GOLD, {Id::POWER_TIME, "Power Time"}},
    {Id::BARRACKS_SLOT_2,
     {Id::MISSION_EXP_2, "Mission Experience"},
     {Id::EFFECTIVENESS_2, "Troop Effectiveness"}},
    {Id::OZMARS_SLOT_2, {Id::MISSION_DIFFICULT, "Iron Gen"}, {Id::MISSION_GOLD, "Mission Gold"}},
});

// The lowest building level that a hint will ask for, even where the tier's own level is lower.
constexpr int firstTierHintLevel = 2;

// Returns an empty text when the research has no entry or nothing is missing. For MISSION_SPEED
// with both prerequisites unmet, the text names "Army Size & Training Speed" after the required
// level; with the first one met, it names just "Training Speed".
std::string researchHint(const std::vector<ResearchData>& researches, int id) {
    const auto hint = std::ranges::find(hints, id, &Hint::id);
    if (hint == hints.end()) return "";
    std::string missing;
    for (const Needed& needed : {hint->first, hint->second}) {
        // An omitted second prerequisite passes through here as NONE, so prerequisiteMet has to
        // count that as met. Otherwise a joiner with no name behind it would end the hint.
        if (prerequisiteMet(researches, needed.id)) continue;
        // Added just before a further name, so a single missing prerequisite carries no joiner.
        if (!missing.empty()) missing += hint->joiner;
        missing += needed.name;
    }
    return missing.empty() ? "" : fmt::format("Level {} {}", prerequisiteLevel, missing);
}

// The id indexes researchTree directly, so it must be a known research; update makes sure of that
// first.
std::string buildingHint(int buildingLevel, int id) {
    // Tiers count from 1 and the table of levels from 0. If a tier's level is 1, the result is
    // raised to 2: a building at level 1 gets the hint for level 2, and one at level 2 gets none.
    const int needed = std::max(researchTierLevels[researchTree[id].tier - 1], firstTierHintLevel);
    return buildingLevel < needed ? fmt::format("Level {} Research building", needed) : "";
}

} // namespace

void ResearchLocked::update() {
    const int id = get<Research>().researchSelectedLocked;
    // drawResearch also fills the part of the panel shared with other research screens, so it is
    // called even though just its null result matters here.
    const bool known = drawResearch(id) != nullptr;
    locked_1.setText(known ? researchHint(get<Research>().totalResearch, id) : "");
    locked_2.setText(known ? buildingHint(get<Buildings>().level(Buildings::RESEARCH), id) : "");
}

} // namespace orvanta
