#include "session/timer_report.h"

#include "session/utility.h"

namespace orvanta {

void TimerReports::report(int timer, const std::function<Task<>()>& send) {
    if (scene_.get<Utility>().isLoadingData || scene_.clock().now() < notBefore_[timer]) return;
    notBefore_[timer] = Instant::max();
    scene_.drop(holdBackDuring(timer, send()));
}

Task<> TimerReports::holdBackDuring(int timer, Task<> report) {
    try {
        co_await report;
    } catch (const std::exception& failure) {
        // Not an exception line: the report is repeated, and the call layer has its own panel.
        scene_.log().error("A timer could not be reported: {}", failure.what());
    }
    notBefore_[timer] = scene_.clock().now() + 1s;
}

} // namespace orvanta
