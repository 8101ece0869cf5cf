/*
 * Checks the collection's arithmetic on plain values, without a game or a backend: experience
 * thresholds, army sizes, open slots and the bonuses of slotted ozmars.
 */
#include "collection/inventory_rules.h"
#include "collection/ozmar_rules.h"

#include <gmock/gmock.h>

#include <climits>

namespace orvanta {
namespace {

using testing::ElementsAre;

TEST(CollectionRules, ExperienceThresholdsKeepSinglePrecision) {
    const ExperienceTable table = experienceThresholds();
    EXPECT_THAT(std::vector(table.begin(), table.begin() + 6),
                ElementsAre(1000, 3531, 9199, 18879, 33331, 53242));
    // Exact arithmetic gives 4096500 here; the float nearest to 2.6 is a little smaller.
    EXPECT_EQ(table[31], 4096498);
}

TEST(CollectionRules, ArmySizeTruncatesEachPartOnItsOwn) {
    struct Case {
        std::string_view rarity;
        int level, bonus, size;
    };
    // Common at level 7 with bonus 15 is 10, plus 6 for the levels, plus 1.5 cut to 1: 17. At
    // level 2 with -15 the cut goes towards zero, so 10 + 1 - 1 gives 10. The rarity is
    // case-sensitive, as "rare" yields 0, and a huge level stops at INT_MAX instead of
    // overflowing.
    for (const Case& hero : {Case{"Common", 1, 0, 10}, Case{"Rare", 3, 20, 42}, Case{"Rare", 5, 20, 48},
                             Case{"Common", 7, 15, 17}, Case{"Common", 0, 0, 9}, Case{"Common", 2, -15, 10},
                             Case{"rare", 9, 50, 0}, Case{"Legendary", INT_MAX, 0, INT_MAX}}) {
        EXPECT_EQ(armySize(hero.rarity, hero.level, hero.bonus), hero.size) << hero.rarity << hero.level;
    }
}

TEST(CollectionRules, SlotsOpenWithLevelAndResearch) {
    EXPECT_EQ(openOzmarSlots(9, 0), 1);
    EXPECT_EQ(openOzmarSlots(10, 0), 2);
    EXPECT_EQ(openOzmarSlots(30, 1), 5);
    // Six is the limit: at level 50, seven levels of research add nothing beyond it.
    EXPECT_EQ(openOzmarSlots(50, 7), 6);
}

TEST(CollectionRules, ASlottedOzmarsBonusesGrowWithRarityAndLevel) {
    EXPECT_EQ(ozmarGoldBonus(AssetRarity::EPIC, 4), 170);
    EXPECT_EQ(ozmarGoldBonus(AssetRarity::LEGENDARY, 0), 500);
    EXPECT_EQ(ozmarPassive(OzmarKind::ISIS, AssetRarity::EPIC, 10), 55);
    EXPECT_EQ(ozmarPassive(OzmarKind::THOR, AssetRarity::RARE, 0), 20);
    // No ozmar, with a rarity of -1, yields 0 and not an error.
    EXPECT_EQ(ozmarPassive(OzmarKind::NONE, -1, 10), 0);
}

} // namespace
} // namespace orvanta
