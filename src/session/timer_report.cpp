#include "session/timer_report.h"

#include "session/cloud_api.h"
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
    // The call layer tells the player of a failure and gives no record, which a report cannot tell from a
    // reply that changed nothing; the outcome of the report's own calls can.
    auto outcome = std::make_unique<CloudApi::Outcome>();
    const CloudApi::Counting counting(scene_.get<CloudApi>(), outcome.get());
    scene_.drop(holdBackDuring(timer, send(), std::move(outcome)));
}

Task<> TimerReports::holdBackDuring(int timer, Task<> report, std::unique_ptr<CloudApi::Outcome> outcome) {
    bool failed = false;
    try {
        co_await report;
    } catch (const std::exception& failure) {
        // Not an exception line: the report is repeated, and the call layer has its own panel.
        scene_.log().error("A timer could not be reported: {}", failure.what());
        failed = true;
    }
    failed = failed || outcome->failedCalls > 0;
    Duration wait = repeatAfter;
    Duration& pause = timers_[timer].pause;
    if (failed) {
        wait = std::max(pause, firstPauseAfterFailure);
        pause = std::min(2 * wait, longestPause);
    } else {
        pause = firstPauseAfterFailure;
    }
    timers_[timer].notBefore = scene_.clock().now() + wait;
}

} // namespace orvanta
