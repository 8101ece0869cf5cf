#pragma once

#include "engine/scene.h"

namespace orvanta {

/// Countdowns notice every frame that a timer has run out. This turns that into one report to the back end
/// at a time, and repeats a report that changed nothing no sooner than a second later.
class TimerReports {
public:
    explicit TimerReports(Scene& scene) : scene_(scene) {}

    /// Starts `send`, unless it is too soon for this timer or another back-end action is running.
    void report(int timer, const std::function<Task<>()>& send);

private:
    Task<> holdBackDuring(int timer, Task<> report);

    Scene& scene_;
    std::map<int, Instant> notBefore_;
};

} // namespace orvanta
