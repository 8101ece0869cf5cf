#include "missions/utc_day_change_watcher.h"

#include "missions/cf_events.h"
#include "missions/event_bonus.h"
#include "session/resources.h"

namespace orvanta {

void UtcDayChangeWatcher::update() {
    // A clock that was set back must not put the next check off.
    if (std::chrono::abs(now() - lastCheck_) < pollIntervalSeconds) return;
    lastCheck_ = now();
    CheckNow();
}

void UtcDayChangeWatcher::CheckNow() {
    const Instant today = startOfDay(now());
    if (today != currentUtcDate_) run(FireChange(std::exchange(currentUtcDate_, today), today));
}

Task<> UtcDayChangeWatcher::FireChange(Instant previousUtcDate, Instant newUtcDate) {
    auto& calendar = get<EventBonus>();
    const int previousEvent = calendar.GetActiveEventIndex(previousUtcDate);
    co_await calendar.GetEventsBonus();
    co_await get<CF_Events>().GetAllEventMissions();
    co_await get<CF_Events>().UpdateCurrentTeamPoints();

    // An event's bonuses come with the snapshot, and every price and rate on screen depends on them.
    if (calendar.GetActiveEventIndex(newUtcDate) != previousEvent)
        co_await get<Resources>().updateResources();
}

} // namespace orvanta
