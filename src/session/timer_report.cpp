#include "session/timer_report.h"

#include "session/utility.h"

namespace orvanta {
namespace {

constexpr Duration repeatAfter = 1s;
constexpr Duration firstPauseAfterFailure = 5s;
constexpr Duration longestPause = 5min;

} // namespace

void TimerReports::report(int timer, const std::function<Task<>()>& send) {
    Timer& state = timers_[timer];
    if (scene_.get<Utility>().isLoadingData || scene_.clock().now() < state.notBefore) return;
    state.notBefore = Instant::max();
    scene_.drop(holdBackDuring(timer, send()));
}

Task<> TimerReports::holdBackDuring(int timer, Task<> report) {
    Duration wait = repeatAfter;
    try {
        co_await report;
        timers_[timer].pause = firstPauseAfterFailure;
    } catch (const std::exception& failure) {
        // Not an exception line: the report is repeated, and the call layer has its own panel.
        scene_.log().error("A timer could not be reported: {}", failure.what());
        Duration& pause = timers_[timer].pause;
        wait = std::max(pause, firstPauseAfterFailure);
        pause = std::min(2 * wait, longestPause);
    }
    timers_[timer].notBefore = scene_.clock().now() + wait;
}

} // namespace orvanta
