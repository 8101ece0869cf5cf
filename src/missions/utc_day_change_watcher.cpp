#include "missions/utc_day_change_watcher.h"

#include "missions/cf_events.h"
#include "missions/event_bonus.h"

namespace orvanta {

void UtcDayChangeWatcher::update() {
    // A clock that was set back must not put the next check off.
    if (std::chrono::abs(now() - lastCheck_) < pollIntervalSeconds) return;
    lastCheck_ = now();
    CheckNow();
}

void UtcDayChangeWatcher::CheckNow() {
    const Instant today = startOfDay(now());
    if (std::exchange(currentUtcDate_, today) != today) run(FireChange());
}

Task<> UtcDayChangeWatcher::FireChange() {
    co_await get<EventBonus>().GetEventsBonus();
    co_await get<CF_Events>().GetAllEventMissions();
    co_await get<CF_Events>().UpdateCurrentTeamPoints();
}

} // namespace orvanta
