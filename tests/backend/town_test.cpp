/*
 * Checks what a town produces, stores and spends as time passes. The tests move the simulated
 * clock, or only its calendar, and then compare a snapshot asked for through the protocol with
 * amounts worked out by hand. At level 1 each building yields 12 a minute and the warehouse holds
 * 500, and most of the expected numbers follow from that.
 */
#include "backend/balance.h"
#include "backend/test_backend.h"
#include "backend/town.h"
#include "city/building_rules.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

class Town : public TestBackend {
protected:
    // Restarts first, so that bonus sources which the test has just added to the rulebook are in
    // force, and then empties the new guest's stores so that amounts count from zero.
    void startEmpty() {
        restart();
        guest();
        asMe([](Call& call) { town(call).Resources.ResourcesValue = {0, 0, 0, 0}; });
    }

    float iron() { return snapshot().Resources.ResourcesValue.at(Resource::IRON); }
};

TEST_F(Town, StartsWithEveryArrayAtItsFullLength) {
    rulebook = gameRulebook();
    restart();
    guest();
    const TotalPlayerDataJson data = snapshot();
    EXPECT_EQ(gold(), hundredths(balance::session::startingGold));
    EXPECT_THAT(data.Resources.ResourcesValue, SizeIs(4));
    EXPECT_THAT(data.Bonus.TotalBonus, SizeIs(26));
    EXPECT_THAT(data.Bonus.OzmarsBonus, SizeIs(9));
    EXPECT_THAT(data.Building.Buildings, SizeIs(9));
    EXPECT_THAT(data.Training.CurrentTimePerTroop, SizeIs(16));
    EXPECT_THAT(data.Training.TotalTypeTroops, SizeIs(10));
    EXPECT_THAT(data.OzmarsSelected.IDSelected, SizeIs(6));
    EXPECT_THAT(data.Powers.RemainingTime, SizeIs(7));
    EXPECT_TRUE(data.TotalDataResearch.has_value());
    EXPECT_EQ(data.FreeHeroe.Name, "General");
}

TEST_F(Town, ProducesInWholeSecondsAndLosesNoFraction) {
    startEmpty();
    asMe([](Call& call) { town(call).Building.Buildings[0].BuildingLevel = 5; });
    clock.advance(999ms);
    EXPECT_EQ(iron(), 0);
    // The 999 ms and 85 steps of 700 ms make 60.499 s, of which 60 whole seconds count: a minute
    // at level 5 gives 28 iron, and the others give 12. No step is a whole second long, so
    // dropping the remainder at each call would lose production.
    for (int call = 0; call < 85; ++call) {
        clock.advance(700ms);
        function("SaveLastID", R"({"lastID":)" + std::to_string(call) + "}");
    }
    const std::vector<float> amounts = snapshot().Resources.ResourcesValue;
    EXPECT_THAT(std::vector(amounts.begin() + 1, amounts.end()),
                ElementsAre(FloatNear(28, 0.001F), FloatNear(12, 0.001F), FloatNear(12, 0.001F)));
}

TEST_F(Town, ABonusCountsOnlyWhileItRan) {
    rulebook.bonusSources.emplace_back([start = clock.now()](Call&, BonusSheet& sheet) {
        // Doubles iron from minute 1 to minute 3 only. The amount is first read at minute 10, so
        // the time away has to be split where the bonus starts and ends: 8 minutes at 12 and 2 at
        // 24 make 144.
        if (sheet.running(start + 1min, start + 3min)) sheet.add(BonusKind::IronGenBonus, 100);
    });
    startEmpty();
    clock.advance(10min);
    EXPECT_NEAR(iron(), 8 * 12 + 2 * 24, 0.01);
    EXPECT_EQ(snapshot().Bonus.TotalBonus.at(BonusKind::IronGenBonus), 0);
}

TEST_F(Town, AYearAwayFillsTheWarehouseAndLeavesARewardAboveIt) {
    int sheets = 0;
    rulebook.bonusSources.emplace_back([&](Call&, BonusSheet& sheet) {
        ++sheets;
        // The result is not used; asking about a window that ends at midnight is what makes each
        // day a stretch of its own.
        sheet.running(startOfDay(sheet.at), startOfDay(sheet.at) + 24h);
    });
    startEmpty();
    asMe([](Call& call) { grantResource(call, Resource::WOOD, 800); });
    clock.advance(24h * 365);
    renew();
    // Only the sheets made for the snapshot are counted. A year has 365 daily stretches, so 380
    // leaves room for a few more but not for a finer division.
    sheets = 0;
    EXPECT_THAT(snapshot().Resources.ResourcesValue, ElementsAre(testing::_, 500, 800, 500));
    EXPECT_LT(sheets, 380);
}

TEST_F(Town, AClockThatGoesBackProducesNothingTwice) {
    startEmpty();
    clock.advance(10min);
    function("SaveLastID", R"({"lastID":1})");
    clock.putCalendarBack(5min);
    function("SaveLastID", R"({"lastID":2})");
    // The calendar is back at minute 10, whose production was already given, so iron stays at 10
    // times 12.
    clock.setCalendar(clock.calendar() + 5min);
    EXPECT_NEAR(iron(), 120, 0.01);
}

TEST_F(Town, PuttingTheClockAheadAndBackAgainGainsOnlyTheFirstJump) {
    startEmpty();
    for (int round = 1; round <= 4; ++round) {
        clock.setCalendar(clock.calendar() + 10min);
        function("SaveLastID", R"({"lastID":1})");
        clock.putCalendarBack(10min);
        function("SaveLastID", R"({"lastID":2})");
        EXPECT_NEAR(iron(), 120, 0.01) << "round " << round;
    }
    // The calendar has just been put back ten minutes, yet a minute that really passes adds its
    // 12.
    clock.advance(1min);
    EXPECT_NEAR(iron(), 132, 0.01) << "real time still counts";
}

TEST_F(Town, TheHighestMomentIsKeptWithTheSaveAndTimeAwayBehindItCountsForNothing) {
    const ScratchFolder folder;
    options.databasePath = folder.path / "save.db";
    startEmpty();
    clock.advance(10min);
    EXPECT_NEAR(iron(), 120, 0.01);
    const Instant seen = clock.now();
    backend.reset();

    // Opened again on a device whose clock is an hour behind, after a while away.
    SimulatedClock device;
    // The calendar stands 55 minutes behind the save once the five minutes have passed. Opening
    // the save lifts the clock to the latest moment seen, and nothing is produced until time
    // passes from there.
    device.setCalendar(seen - 1h);
    device.advance(5min);
    backend.emplace(options, device, rulebook);
    EXPECT_EQ(device.now(), seen);
    EXPECT_NEAR(iron(), 120, 0.01);
    device.advance(1min);
    EXPECT_NEAR(iron(), 132, 0.01);
    // The back end uses the local `device` and a file in the local `folder`, which go before the
    // fixture's members do, so it is closed here.
    backend.reset();
}

TEST_F(Town, WarehouseAndPopulationFollowLevelsAndBonuses) {
    int percent = 0;
    // Reads `percent` by reference, so each case changes the bonus without a restart.
    rulebook.bonusSources.emplace_back([&](Call&, BonusSheet& sheet) {
        sheet.add(BonusKind::WarehouseBonus, percent);
        sheet.add(BonusKind::PoblationBonus, percent);
    });
    startEmpty();
    // Level, bonus percent, warehouse size and population. At level 10 the bonus makes 1540 of
    // 1400, and 247 of 225, since 247.5 is cut to a whole number.
    const std::vector<std::tuple<int, int, float, int>> cases{
        {1, 0, 500, 15}, {3, 0, 700, 45}, {10, 10, 1540, 247}, {35, 0, 3900, 1065}};
    for (const auto& [level, bonus, warehouse, population] : cases) {
        percent = bonus;
        asMe([&](Call& call) {
            for (BuildingData& building : town(call).Building.Buildings) building.BuildingLevel = level;
        });
        EXPECT_EQ(snapshot().Resources.WarehouseSize, warehouse);
        EXPECT_EQ(snapshot().Resources.TotalPoblation, population);
    }
}

TEST_F(Town, ResourcesCannotBeOverspentOrConjured) {
    startEmpty();
    asMe([](Call& call) { grantResource(call, Resource::IRON, 10); });
    // More than the stock, an amount that would add to it, and one for which every ordered
    // comparison is false, so that a plain "more than the stock" test would let it through.
    for (const float amount : {10.5F, -1.0F, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(asMe([&](Call& call) { spendResource(call, Resource::IRON, amount); }), Refusal);
    }
    EXPECT_THROW(asMe([](Call& call) { grantResource(call, Resource::GOLD, 1); }), Refusal);
    // Spending the exact stock is allowed, and that it leaves zero shows that the refused attempts
    // took nothing.
    asMe([](Call& call) { spendResource(call, Resource::IRON, 10); });
    EXPECT_EQ(iron(), 0);
}

} // namespace
} // namespace orvanta
