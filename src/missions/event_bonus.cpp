#include "missions/event_bonus.h"

#include "engine/lookup.h"
#include "missions/cf_events.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> EventBonus::GetEventsBonus() {
    const auto reply = co_await get<CloudApi>().Call<TotalEvents>("UpdateEvents");
    EventsBonus = reply.value_or(TotalEvents{});
    LoadEvents(EventsBonus);
    RefreshNow();
}

void EventBonus::LoadEvents(const TotalEvents& data) {
    events_.clear();
    for (const EventsConfig& row : data.TotalEventsData) {
        if (auto event = TryParseEvent(row)) events_.push_back(std::move(*event));
    }
    currentActiveIndex_ = -1;
    nextBannerRefreshTime_ = {};
    get<CF_Events>().currentEventType = -1;
}

void EventBonus::RefreshNow() {
    const int idx = GetActiveEventIndex(now());
    if (idx < 0) return switchTeamEventOff();
    if (std::exchange(currentActiveIndex_, idx) != idx) CheckEventType(idx);
}

int EventBonus::GetActiveEventIndex(Instant nowUtc) const {
    const auto found =
        std::ranges::find_if(events_, [&](const ParsedEvent& row) { return row.IsActive(nowUtc); });
    return found == events_.end() ? -1 : static_cast<int>(found - events_.begin());
}

int EventBonus::GetCaptureFlagOrderIndex(int activeIdx) const {
    const ParsedEvent* active = elementAt(events_, activeIdx);
    if (!active || active->typeEvent != EventType::CaptureFlagType) return -1;
    return static_cast<int>(std::ranges::count_if(events_, [&](const ParsedEvent& row) {
        return row.typeEvent == EventType::CaptureFlagType && row.startUtc < active->startUtc;
    }));
}

void EventBonus::update() {
    if (events_.empty() || now() < nextBannerRefreshTime_) return;
    nextBannerRefreshTime_ = now() + BannerRefreshIntervalSeconds;
    RefreshNow();
}

void EventBonus::CheckEventType(int idx) {
    const ParsedEvent& row = events_.at(idx);
    if (row.typeEvent != EventType::CaptureFlagType) return switchTeamEventOff();

    log().info("Event CF Active");
    auto& teamEvent = get<CF_Events>();
    teamEvent.isCaptureFlagEvent = true;
    teamEvent.startEventDate = row.startUtc;
    teamEvent.endEventDate = row.endUtcExclusive;
    teamEvent.currentEventType = GetCaptureFlagOrderIndex(idx);
    log().info("Active CF OrderIndex: {}", teamEvent.currentEventType);
}

void EventBonus::switchTeamEventOff() {
    auto& teamEvent = get<CF_Events>();
    teamEvent.isCaptureFlagEvent = false;
    teamEvent.currentEventType = -1;
}

} // namespace orvanta
