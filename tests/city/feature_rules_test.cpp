/*
 * Pins down the rules for researches, training slots and the defense week with plain values,
 * without starting a game, a network or a clock.
 */
#include "city/defense_rules.h"
#include "city/research_rules.h"
#include "city/training_rules.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;

// Returns in rising order the ids that researchAvailable accepts at this building level; an id
// that the map leaves out keeps its default level.
std::vector<int> available(const std::map<int, int>& levels, int buildingLevel) {
    std::vector<ResearchData> researches(ResearchId::COUNT);
    for (const auto [id, level] : levels) researches[id].currentLevel = level;
    std::vector<int> ids;
    for (int id = 0; id < ResearchId::COUNT; ++id) {
        if (researchAvailable(researches, id, openResearchTier(buildingLevel))) ids.push_back(id);
    }
    return ids;
}

TEST(ResearchRules, AResearchNeedsItsTierAndAllItsPrerequisites) {
    const std::map<int, int> levels{{0, 5}, {1, 10}, {2, 4}, {3, 5}};
    EXPECT_THAT(available(levels, 4), ElementsAre(0, 1, 2, 3));
    // With the same levels, building level 5 adds id 4, so the building alone was holding it back.
    EXPECT_THAT(available(levels, 5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(available({{ResearchId::BARRACKS_SLOT, 1}}, 20), ElementsAre(0, 1, 2, 3, 26, 27));
}

TEST(TrainingRules, SlotsOpenWithTheBarracksAndNeverPassSixteen) {
    for (const auto [level, slots] : {std::pair{0, 0}, {1, 1}, {30, 11}, {33, 12}, {35, 13}}) {
        EXPECT_EQ(openTrainingSlots(level, 0, false), slots) << level;
    }
    // Barracks level 3 gives two slots, the second argument one and premium two, which makes five;
    // at level 35 the sum 13 + 2 + 2 is cut to 16.
    EXPECT_EQ(openTrainingSlots(3, 1, true), 5);
    EXPECT_EQ(openTrainingSlots(35, 2, true), 16);
}

TEST(DefenseRules, TheWeekTurnsOnWednesdayAtMidnight) {
    const Instant wednesday = *parseIso("2026-01-07");
    EXPECT_EQ(startOfDefenseWeek(wednesday), wednesday);
    // A week includes its first instant and ends just before the next Wednesday begins.
    EXPECT_EQ(startOfDefenseWeek(wednesday + defenseWeek - 1ms), wednesday);
    EXPECT_EQ(startOfDefenseWeek(wednesday - 1ms), wednesday - defenseWeek);
}

} // namespace
} // namespace orvanta
