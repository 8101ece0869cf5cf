// The game's thread and the back end's read one clock while its calendar is put ahead. Run under
// ThreadSanitizer (the `threads` preset) as well, which sees a read that skips the clock's lock.

#include "support/fake_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace orvanta {
namespace {

TEST(SteadyClockThreads, ReadersOnTwoThreadsNeverSeeItGoBackWhileTheCalendarJumps) {
    SimulatedClock clock;
    constexpr int jumps = 2000;
    constexpr int readsEach = 4000;
    std::array<std::vector<Instant>, 2> seen;
    {
        std::vector<std::jthread> threads;
        for (auto& moments : seen)
            threads.emplace_back([&clock, &moments] {
                for (int read = 0; read < readsEach; ++read) moments.push_back(clock.now());
            });
        threads.emplace_back([&clock] {
            for (int jump = 0; jump < jumps; ++jump) {
                clock.advance(1ms);
                clock.setCalendar(clock.calendar() + 1min);
            }
        });
    }
    const Instant last = clock.now();
    EXPECT_EQ(last, SimulatedDeviceTime::epoch + jumps * (1ms + 1min));
    for (const auto& moments : seen) {
        ASSERT_EQ(moments.size(), static_cast<std::size_t>(readsEach));
        EXPECT_TRUE(std::ranges::is_sorted(moments)) << "A reader saw the clock go back.";
        EXPECT_LE(moments.back(), last);
    }
}

} // namespace
} // namespace orvanta
