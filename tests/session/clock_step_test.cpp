#include "backend/town.h"
#include "city/buildings.h"
#include "city/screens/building_upgrade.h"
#include "session/clock_step_notice.h"
#include "session/menu_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using Kind = BuildingKind;
using std::chrono::days;

/// A clock that ran ahead, and is put right while the game runs or while it is closed.
struct ClockCase {
    std::string_view name;
    /// Where the player sets the calendar, from the right time.
    std::function<Instant(Instant)> wrong;
    bool believed;
};

const ClockCase clockCases[] = {
    {"a year and a week ahead", [](Instant right) { return right + days{372}; }, true},
    {"in 2107", [](Instant) { return std::chrono::sys_days{std::chrono::year{2107} / 3 / 1} + 4h + 17min; },
     true},
    {"10 minutes ahead", [](Instant right) { return right + 10min; }, false},
};

constexpr Duration timeAway = 20min;

/// The same case with the game open and with it closed while the clock is put right.
struct ClockStep : testing::TestWithParam<std::tuple<int, bool>> {
    ClockStep() { game.signInAsGuest(); }

    const ClockCase& clockCase() const { return clockCases[std::get<0>(GetParam())]; }
    bool closed() const { return std::get<1>(GetParam()); }
    float iron() { return game.get<Resources>().amount(Resource::IRON); }
    std::string countdown() { return game.get<Buildings>().signs[Kind::STORAGE].timeValue.text(); }

    /// The player plays 80 s with the calendar wrong, starting an upgrade of 10 minutes, and puts the
    /// calendar right: with the game open, or after closing it for a while. Gives the step back.
    Duration playWrongThenPutRight() {
        game.arrange([](Call& call) { town(call).Building.Buildings[Kind::STORAGE].TimeBuilding = 600; });
        const Instant right = game.clock.calendar();
        game.clock.setCalendar(clockCase().wrong(right));
        game.frame();
        game.tap(game.get<menuManagement>().BuildingsImage[Kind::STORAGE]);
        game.tap(game.get<BuildingUpgrade>().upgradeButton);
        game.advance(80s);
        countdownBefore = countdown();
        if (closed()) {
            game.restartProgram([&] { game.clock.setCalendar(right + 80s + timeAway); });
            game.signInAsGuest();
        } else {
            game.clock.setCalendar(right + 80s);
            game.frame();
        }
        game.arrange([](Call& call) { town(call).Resources.ResourcesValue = {0, 0, 0, 0}; });
        return clockCase().wrong(right) - right - (closed() ? timeAway : Duration{});
    }

    TestGame game{1, true};
    /// As the wrong calendar left it.
    std::string countdownBefore;
};

TEST_P(ClockStep, AClockPutRightIsBelievedAndTheTownGoesOnFromIt) {
    const Duration step = playWrongThenPutRight();
    if (clockCase().believed) {
        EXPECT_EQ(game.errorMenu(), fmt::format("Clock: Your computer's clock went back by {}. The town goes "
                                                "on from its time now, and every timer keeps the time it had "
                                                "left.",
                                                describeStep(step)));
        EXPECT_EQ(game.clock.now(), game.clock.calendar());
        EXPECT_EQ(countdown(), countdownBefore) << "the upgrade keeps the time it had left";
    } else {
        EXPECT_EQ(game.errorMenu(), "");
        // Ten minutes ahead were credited once, so they are waited out: with the game open the clock runs
        // that far ahead; closed, the time away behind the kept moment is not counted.
        EXPECT_EQ(game.clock.now() - game.clock.calendar(), closed() ? Duration{} : 10min);
    }
    game.get<ErrorMenu>().close();

    game.advance(10min);
    // The mine makes 12 a minute.
    EXPECT_NEAR(iron(), 120, 0.5);
    game.arrange([](Call&) {});
    EXPECT_NEAR(iron(), 120, 0.01) << "the back end agrees";
    EXPECT_EQ(game.errorMenu(), "") << "the message is shown once";
    game.inspect([&](Call& call) { EXPECT_LE(town(call).LastConnection, game.clock.now()); });
}

TEST_P(ClockStep, HalfAnHourBackAndForwardAgainCountsNothingTwice) {
    game.arrange([](Call& call) { town(call).Resources.ResourcesValue = {0, 0, 0, 0}; });
    game.advance(1min);
    const float before = iron();
    game.clock.putCalendarBack(30min);
    game.frame();
    if (closed()) {
        game.restartProgram([&] { game.clock.setCalendar(game.clock.calendar() + 30min); });
        game.signInAsGuest();
    } else {
        game.advance(5min);
        game.clock.setCalendar(game.clock.calendar() + 30min);
    }
    game.advance(10min);
    EXPECT_NEAR(iron() - before, closed() ? 120 : 180, 0.5) << "real time only";
    EXPECT_EQ(game.errorMenu(), "");
    EXPECT_EQ(game.clock.stepsBack().count, 0);
}

TEST_P(ClockStep, AfterAClockPutRightTheDayChangesAtMidnight) {
    playWrongThenPutRight();
    const Instant midnight = startOfDay(game.clock.calendar()) + days{1};
    game.advance(midnight - 1s - game.clock.now());
    game.network.sent.clear();
    game.advance(10s);
    EXPECT_THAT(game.network.routes(), testing::Contains("UpdateEvents"));
}

std::string caseName(const testing::TestParamInfo<std::tuple<int, bool>>& info) {
    const std::array names{"AYearAhead", "In2107", "TenMinutesAhead"};
    return std::string(names.at(std::get<0>(info.param))) + (std::get<1>(info.param) ? "Closed" : "Open");
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockStep, testing::Combine(testing::Values(0, 1, 2), testing::Bool()),
                         caseName);

TEST(ClockStepNotice, SaysHowFarTheClockWentBackInTwoUnits) {
    const std::pair<Duration, std::string_view> cases[] = {{61min, "1 hour and 1 minute"},
                                                           {days{2} + 3h + 4min, "2 days and 3 hours"},
                                                           {days{365}, "1 year"},
                                                           {days{366} + 5min, "1 year and 1 day"},
                                                           {30s, "less than a minute"}};
    for (const auto& [step, text] : cases) EXPECT_EQ(describeStep(step), text);
}

} // namespace
} // namespace orvanta
