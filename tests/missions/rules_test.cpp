/*
 * Checks the mission rules as plain functions, with no running game behind them. Missions, daily
 * quests and the wall are first turned into an Encounter, so the same estimator takes all three,
 * with the army and the bonuses passed beside it. The helpers and the shared wolf and greeks
 * values feed most of the success cases, and the expected numbers pin down rounding and limits as
 * well as formulas. Event windows and the two histories are checked on data built in place.
 */
#include "engine/numbers.h"
#include "missions/event_rules.h"
#include "missions/rules.h"
#include "missions/success_rules.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

// Starts from COUNT zeros so that a kind left out reads as no bonus; a kind given twice keeps its
// last value.
BonusData bonuses(std::initializer_list<std::pair<int, int>> percents = {}) {
    BonusData bonus{.TotalBonus = std::vector<int>(BonusKind::COUNT)};
    for (const auto& [kind, percent] : percents) bonus.TotalBonus[kind] = percent;
    return bonus;
}

Instant at(std::string_view iso) {
    return parseIso(iso).value();
}

const MissionsData wolf{.MissionMonsterID = 0, .MissionDificult = 12};
// Two troops of type 1 and three of type 4, sent as five.
const Army greeks{"Achilles", "Rare", {0, 2, 0, 0, 3}};

TEST(LevelTables, HoldTheirSinglePrecisionValues) {
    const struct {
        int stage;
        float repetitions;
        int honor, honorToPass;
        const char* gold;
        int duration, exp;
    } rows[] = {{1, 5, 100, 500, "0.35", 420, 30},
                {2, 8, 210, 1680, "0.5770444", 700, 60},
                {3, 12, 320, 3840, "0.8290088", 1050, 90},
                {10, 68, 1090, 74120, "2.948563", 3990, 300},
                {25, 353, 2740, 967220, "8.503487", 11690, 750},
                {32, 563, 3510, 1976130, "11.375", 15750, 960},
                {50, 1328, 5490, 7290720, "19.30884", 27370, 1500}};
    const LevelTables& tables = levelTables();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stage);
        // Stages count from one and the tables from zero.
        const int i = row.stage - 1;
        EXPECT_EQ(tables.RepetitionMissions[i], row.repetitions);
        EXPECT_EQ(tables.HonorPerMission[i], row.honor);
        // The honor to pass is the repetitions times the honor per mission: stage 2 gives 8 * 210
        // = 1680.
        EXPECT_EQ(tables.honorToPass(i), row.honorToPass);
        // Comparing the printed text shows up a table computed in double precision, whose digits
        // would differ.
        EXPECT_EQ(formatNumber(tables.GoldPerMission[i]), row.gold);
        EXPECT_EQ(tables.DurationPerMission[i], row.duration);
        EXPECT_EQ(tables.ExpPerMission[i], row.exp);
    }
}

TEST(MissionPrices, FinishingNowCostsOneGoldAndMoreForTheTimeLeft) {
    // One gold plus the whole part of 0.015 per second fits these rows: 66 s gives 0.99 and costs
    // 1, 67 s gives 1.005 and costs 2, 3600 s gives 54 and costs 55. Time already past costs the
    // minimum.
    for (const auto [seconds, gold] : {std::pair{0, 1}, {66, 1}, {67, 2}, {3600, 55}, {-500, 1}}) {
        EXPECT_EQ(priceToFinishNow(seconds), gold) << seconds;
    }
}

TEST(Success, AddsCultureBenefitAndRarity) {
    const SuccessEstimate estimate = estimateSuccess(encounterOf(wolf), greeks, bonuses());
    // Difficulty 12 makes a plain troop worth 8.33 points. Culture and benefit raise these five
    // troops to 6.25, and the hero's 6 percent multiplies the sum: 8.33 * 6.25 * 1.06 = 55.18625.
    EXPECT_EQ(formatNumber(estimate.chance), "55.18625");
    EXPECT_EQ(estimate.heroExtra, 6);
    EXPECT_EQ(estimate.culture, "Greeks");

    const SuccessEstimate general =
        estimateSuccess(encounterOf(wolf), {"General", "Common", {1, 1}}, bonuses());
    EXPECT_FLOAT_EQ(general.chance, 2 * 8.33F * 1.02F);
    EXPECT_EQ(general.culture, "");

    const auto efficient = bonuses({{BonusKind::TroopEfficencyBonus, 25}});
    // Type 6 is weak against this monster; the 25 percent efficiency cancels that and leaves
    // exactly one plain troop's worth.
    EXPECT_EQ(estimateSuccess(encounterOf(wolf), {"", "", {0, 0, 0, 0, 0, 0, 1}}, efficient).chance, 8.33F);
    // A hero's extra multiplies the troops' points, so without troops it adds nothing.
    EXPECT_EQ(estimateSuccess(encounterOf(wolf), {"Achilles", "Epic"}, efficient).chance, 0);
}

TEST(Success, StopsAtNinetyUnlessTheChanceWasRaised) {
    const Army host{"General", "Common", {30}};
    MissionsData mission = wolf;
    DailyQuestDto quest{.Stats = {.Difficulty = 12}};
    // Thirty troops are worth about 250 points, far over either limit, so the limit alone decides
    // the result.
    EXPECT_EQ(estimateSuccess(encounterOf(mission), host, bonuses()).chance, 90);
    EXPECT_EQ(estimateSuccess(encounterOf(quest), host, bonuses()).chance, 90);

    mission.isIncreasedChanche = 1;
    quest.State.IsIncreasedChance = 5;
    const SuccessEstimate raised =
        estimateSuccess(encounterOf(mission), host, bonuses({{BonusKind::MissionChanceBonus, 7}}));
    EXPECT_EQ(raised.chance, 100);
    EXPECT_EQ(raised.generalExtra, 8);
    // The points stay unlimited while the chance stops at 100. The factor 1.1 is the 2 percent of
    // a Common hero plus the general extra of 8, itself the mission's 1 plus the bonus of 7.
    EXPECT_FLOAT_EQ(raised.points, 30 * 8.33F * 1.1F);
    EXPECT_EQ(estimateSuccess(encounterOf(quest), host, bonuses()).chance, 100);
}

TEST(Success, DailyQuestsHaveMonstersOfTheirOwn) {
    const DailyQuestDto quest{.Stats = {.MonsterId = 1, .Difficulty = 10}};
    const Army jotunn{"Ragnar", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    // At difficulty 10 a plain troop gives 10 points, so this one counts as 1.6 against the
    // quest's monster 1.
    EXPECT_EQ(estimateSuccess(encounterOf(quest), jotunn, bonuses()).chance, 16);
}

TEST(Success, TheWallUsesItsOwnBonusAndOnlyTheRoomThatIsLeft) {
    const auto bonus = bonuses({{BonusKind::DefenseBonus, 5},
                                {BonusKind::TroopEfficencyBonus, 10},
                                {BonusKind::MissionChanceBonus, 40}});
    for (const Army& army : {Army{"Achilles", "Epic", {0, 3, 0, 0, 0, 0, 0, 0, 2}},
                             Army{"Achilles", "Epic", {0, 3, 0, 0, 0, 0, 0, 2}}}) {
        // The army earns 71.19 points. With 20 already taken, the limit of 90 leaves room for 70
        // and cuts it, while the raised limit of 100 leaves 80 and does not. The mission bonus of
        // 40 must not show in either result.
        EXPECT_EQ(estimateSuccess(wallEncounter(10, false, 20), army, bonus).chance, 70);
        EXPECT_FLOAT_EQ(estimateSuccess(wallEncounter(10, true, 20), army, bonus).chance, 71.19F);
    }
}

TEST(Success, TroopsNeededFillWhatTheOtherTypesLeave) {
    // Each number is the total wanted of that type while the others stay as sent, rounded up and
    // without the hero's extra. For type 0 the army's 52.06 points leave 37.94 of 90, which takes
    // 5 troops; with the extra counted, 4 would do.
    EXPECT_THAT(troopsNeeded(encounterOf(wolf), greeks, bonuses(), 90),
                testing::ElementsAre(5, 7, 4, 5, 7, 4, 6, 4, 3, 6));
}

TEST(Success, NonsenseFromAReplyGivesNoChanceAndNoLimits) {
    // A zero difficulty must not reach the result as a division by zero, nor an unknown monster as
    // a read outside a table.
    const Encounter broken = encounterOf(MissionsData{.MissionMonsterID = 12, .MissionDificult = 0});
    EXPECT_EQ(estimateSuccess(broken, greeks, {}).chance, 0);
    EXPECT_EQ(troopsNeeded(broken, greeks, {}, 90), PerTroopType{});
    EXPECT_EQ(eventRewards(MissionStatus::NONE, {}, 100).honor, 0);
}

TEST(EventMissions, RewardsScaleWithTheArmysPoints) {
    const MissionRewards card = eventRewards(0, bonuses());
    EXPECT_EQ(std::tuple(card.honor, formatNumber(card.gold), card.exp), std::tuple(600, "1.2", 128));
    const MissionRewards scaled = eventRewards(0, bonuses(), 55.18625F);
    // Scaled rewards are cut to whole numbers, gold included: 55.18625 percent of 600 is 331.1, of
    // 1.2 is 0.66 and of 128 is 70.6.
    EXPECT_EQ(std::tuple(scaled.honor, scaled.gold, scaled.exp), std::tuple(331, 0, 70));
}

TEST(EventMissions, TheArmysPointsEarnTheirShareOfTheCard) {
    const BonusData bonus = bonuses({{BonusKind::MissionHonorBonus, 35},
                                     {BonusKind::MissionExperienceBonus, 80},
                                     {BonusKind::MissionGoldBonus, 15}});
    const MissionRewards card = eventRewards(0, bonus);
    // Points above 100 go on earning, so 300 pays three times the card.
    for (int points = 0; points <= 300; ++points) {
        const auto share = [&](auto reward) {
            // The product is cut to a whole number before the integer division by 100, and the
            // rules must round in that same order to agree at every step.
            return static_cast<int>(points * static_cast<float>(reward)) / 100;
        };
        const MissionRewards shown = eventRewards(0, bonus, static_cast<float>(points));
        ASSERT_EQ(std::tuple(shown.honor, shown.exp, shown.gold),
                  std::tuple(share(card.honor), share(card.exp), static_cast<float>(share(card.gold))))
            << points;
    }
}

TEST(EventMissions, WindowsExcludeTheirEndsAndOnlyEndedOnesAreWon) {
    using namespace CF_Missions;
    const auto data = fromJson<CFAllMissionsDTO>(R"({"Missions":[
        {"MissionId":1,"StartsAtUtc":"2025-01-01T02:00:00+02:00","EndsAtUtc":"2025-01-01T01:00:00Z",
         "Level":3,"Variant":2,"PointsA":5,"PointsB":1},
        {"MissionId":2,"EndsAtUtc":"2025-01-01T00:10:00Z","PointsA":4,"PointsB":4},
        {"MissionId":3,"EndsAtUtc":"2025-01-01T00:10:00Z","PointsA":0,"PointsB":9}]})");
    // The first window's start is written with a +02:00 offset and is this same instant in UTC.
    const Instant start = at("2025-01-01T00:00:00Z");

    EXPECT_EQ(TryGetActiveMissionByLevelVariant(data, 3, 2, start + 1s), &data.Missions[0]);
    EXPECT_FALSE(TryGetActiveMissionByLevelVariant(data, 3, 1, start + 1s));
    EXPECT_FALSE(TryGetActiveMissionByLevelVariant(data, 3, 2, start));
    EXPECT_FALSE(TryGetActiveMissionByLevelVariant(data, 3, 2, start + 1h));
    // Starting at 00:30, 1800 seconds end exactly with the window, which is still allowed; one
    // second more is not.
    EXPECT_TRUE(FinishesBeforeWindowEnd(data.Missions[0], 1800, start + 30min));
    EXPECT_FALSE(FinishesBeforeWindowEnd(data.Missions[0], 1801, start + 30min));

    // At this instant the first window is just ending and does not count yet, the second is a tie
    // that nobody wins, and the third goes to team B.
    const WonWindows won = GetCompletedMissionsWinPoints(data, start + 1h);
    EXPECT_EQ(std::pair(won.teamA, won.teamB), std::pair(0, 1));
}

TEST(Histories, DropTheirOldestEntryWhenFull) {
    HistoryMissions missions;
    for (int i = 0; i < 60; ++i) missions.store(i, {.MissionHonor = i}, MissionResult::COMPLETED);
    // The list already holds honors 0 to 59, so this entry pushes out 0 and the rest move down one
    // place.
    missions.shiftAndStore(59, {.MissionHonor = 60, .isReducedTime = 1}, MissionResult::FAILED);
    EXPECT_EQ(missions.Data[0]->MissionHonor, 1);
    EXPECT_EQ(missions.Data[58]->MissionHonor, 59);
    // The entry came in with isReducedTime set, but the history stores it cleared.
    EXPECT_EQ(missions.Data[59]->isReducedTime, 0);
    EXPECT_EQ(missions.StatusMission[59], MissionResult::FAILED);

    DailyQuestHistoryDto quests;
    for (int i = 0; i <= 30; ++i) quests.Push({.ResultCode = i});
    ASSERT_EQ(quests.Entries.size(), 30);
    EXPECT_EQ(quests.Entries.front()->ResultCode, 1);
    // Lowering the limit takes effect at the next Push, which trims the older entries and the new
    // one alike.
    quests.MaxEntries = 0;
    quests.Push({});
    EXPECT_TRUE(quests.Entries.empty());
}

} // namespace
} // namespace orvanta
