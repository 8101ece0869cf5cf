/*
 * Checks a clock that follows the device's calendar forward but doesn't let small steps back turn
 * its time back. Tests move real time with advance and shift the calendar on its own, then compare
 * now() and the count and total of the steps back that were believed. The clock notices a shift
 * when it is read, so the reads between shifts matter.
 */
#include "engine/time.h"
#include "support/fake_device.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvanta {
namespace {

// Taken from the clock itself, so the boundary cases follow its limit.
constexpr Duration hour = SteadyClock::longestStepWaitedOut;

TEST(SteadyClock, AfterAJumpAheadItReadsTheCalendarAndGoesOnWithIt) {
    SimulatedClock clock;
    clock.advance(5min);
    clock.setCalendar(clock.calendar() + 24h * 365);
    EXPECT_EQ(clock.now(), clock.calendar());
    clock.advance(1500ms);
    EXPECT_EQ(clock.now(), clock.calendar()) << "two reads a moment apart agree with the calendar";
    EXPECT_EQ(clock.stepsBack().count, 0);
}

TEST(SteadyClock, WaitsOutAStepBackOfAnHourAtMostAndBelievesALongerOne) {
    const std::pair<Duration, bool> cases[] = {
        {30min, false}, {hour, false}, {hour + 1ms, true}, {24h * 372, true}};
    for (const auto& [back, believed] : cases) {
        SimulatedClock clock;
        // This read gives the clock a moment to hold on to before the calendar moves.
        const Instant before = clock.now();
        clock.putCalendarBack(back);
        EXPECT_EQ(clock.now(), believed ? clock.calendar() : before) << back.count();
        EXPECT_EQ(clock.stepsBack().count, believed ? 1 : 0);
        EXPECT_EQ(clock.stepsBack().total, believed ? back : Duration{});
        clock.advance(1min);
        // While a small step is waited out, the clock doesn't stand still: real time is added to
        // the moment it held.
        EXPECT_EQ(clock.now(), believed ? clock.calendar() : before + 1min) << "and goes on with real time";
        EXPECT_EQ(clock.stepsBack().count, believed ? 1 : 0) << "a step is counted once";
    }
}

TEST(SteadyClock, ASmallStepBackAndForwardAgainCountsNothingTwice) {
    SimulatedClock clock;
    const Instant start = clock.now();
    clock.putCalendarBack(30min);
    clock.advance(10min);
    EXPECT_EQ(clock.now(), start + 10min);
    // The calendar stood at start - 20min and the clock at start + 10min, so these 30 minutes
    // bring them together again.
    clock.setCalendar(clock.calendar() + 30min);
    EXPECT_EQ(clock.now(), start + 10min);
    clock.putCalendarBack(50min);
    EXPECT_EQ(clock.now(), start + 10min) << "50 minutes behind the clock, not 80 behind the calendar";
    clock.putCalendarBack(20min);
    // The calendar is now at start - 60min and the clock at start + 10min. The gap of 70 minutes
    // is past the limit, so it is believed and counted whole.
    EXPECT_EQ(clock.now(), clock.calendar()) << "now 70 minutes behind";
    EXPECT_EQ(clock.stepsBack().total, 70min);
}

TEST(SteadyClock, GoesOnFromASavedMomentUnlessItStandsFarAhead) {
    for (const Duration ahead :
         std::initializer_list<Duration>{Duration{}, 30min, hour, hour + 1min, 24h * 30000}) {
        SimulatedClock clock;
        const Instant calendar = clock.calendar();
        clock.continueFrom(calendar + ahead);
        // True when the calendar is believed over the saved moment. Exactly an hour ahead is still
        // kept.
        const bool believed = ahead > hour;
        EXPECT_EQ(clock.now(), believed ? calendar : calendar + ahead) << ahead.count();
        EXPECT_EQ(clock.stepsBack().total, believed ? ahead : Duration{});
        clock.continueFrom(calendar - 1h);
        EXPECT_EQ(clock.now(), believed ? calendar : calendar + ahead) << "an earlier moment changes nothing";
    }
}

/// The game's thread and the back end's read one clock while the player sets it; each read takes the lock,
/// which ThreadSanitizer checks.
TEST(SteadyClock, ReadsFromManyThreadsSeeEachStepOnce) {
    SimulatedClock clock;
    std::atomic<bool> done = false;
    std::vector<std::jthread> readers;
    std::vector<Duration> seen(3);
    // Each thread writes its own element, and the vector must not grow while the threads hold
    // references into it.
    for (Duration& total : seen) {
        readers.emplace_back([&] {
            while (!done) {
                const SteadyClock::Reading reading = clock.read();
                EXPECT_GE(reading.stepsBack.total, total);
                total = reading.stepsBack.total;
            }
        });
    }
    for (int step = 0; step < 200; ++step) {
        clock.advance(1s);
        clock.putCalendarBack(2h);
        // The clock has to see the step back before the next line undoes it, or that step could go
        // uncounted.
        clock.now();
        // Ends 30 minutes ahead of where the calendar was, so the next step back again measures
        // exactly two hours.
        clock.setCalendar(clock.calendar() + 2h + 30min);
        clock.now();
    }
    done = true;
    // Joins the readers, which end because done is set, before the results are compared and before
    // seen is destroyed.
    readers.clear();
    EXPECT_EQ(clock.stepsBack().count, 200);
    EXPECT_EQ(clock.stepsBack().total, 200 * 2h);
}

} // namespace
} // namespace orvanta
