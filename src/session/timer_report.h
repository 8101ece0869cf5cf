#pragma once

#include "engine/scene.h"
#include "session/cloud_api.h"

namespace orvanta {

/// Countdowns notice every frame that a timer has run out. This turns that into one report to the back end
/// at a time, and repeats a report that changed nothing no sooner than a second later. A report that
/// failed is repeated after a pause that grows with each failure, as a full disk or a server that is down
/// seldom mends itself within seconds.
class TimerReports {
public:
    explicit TimerReports(Scene& scene) : scene_(scene) {}

    /// Starts `send`, unless it is too soon for this timer or another back-end action is running.
    void report(int timer, const std::function<Task<>()>& send);

private:
    struct Timer {
        Instant notBefore = Instant::min();
        /// After the next failure.
        Duration pause{};
    };

    Task<> holdBackDuring(int timer, Task<> report, std::unique_ptr<CloudApi::Outcome> outcome);

    Scene& scene_;
    std::map<int, Timer> timers_;
};

} // namespace orvanta
