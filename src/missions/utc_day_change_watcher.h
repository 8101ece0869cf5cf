#pragma once

#include "engine/component.h"

namespace orvanta {

/// Loads the calendar and the team event again when the UTC date changes, in either direction.
class UtcDayChangeWatcher : public Component {
public:
    static constexpr auto pollIntervalSeconds = 5s;

    explicit UtcDayChangeWatcher(Node& parent) : Component(parent, "UtcDayChangeWatcher") {}

    void CheckNow();

private:
    void start() override { currentUtcDate_ = startOfDay(now()); }
    void onShown() override { lastCheck_ = now(); }
    void update() override;
    Task<> FireChange(Instant previousUtcDate, Instant newUtcDate);

    Instant currentUtcDate_;
    Instant lastCheck_;
};

} // namespace orvanta
