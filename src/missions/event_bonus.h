#pragma once

#include "engine/component.h"
#include "missions/event_rules.h"

namespace orvanta {

/// The event calendar. Follows which event is running, and switches the team event on and off.
class EventBonus : public Component {
public:
    static constexpr auto BannerRefreshIntervalSeconds = 1s;

    explicit EventBonus(Node& parent) : Component(parent, "EventBonus") {}

    /// A call that fails leaves an empty calendar.
    Task<> GetEventsBonus();
    void LoadEvents(const TotalEvents& data);
    void RefreshNow();

    /// The first row that is running at the moment, or -1.
    int GetActiveEventIndex(Instant nowUtc) const;
    /// The row's place among the team events, earliest first, or -1 when it is none of them.
    int GetCaptureFlagOrderIndex(int activeIdx) const;

    /// The last reply, as it came.
    TotalEvents EventsBonus;

private:
    void update() override;
    void CheckEventType(int idx);
    void switchTeamEventOff();

    std::vector<ParsedEvent> events_;
    int currentActiveIndex_ = -1;
    Instant nextBannerRefreshTime_;
};

} // namespace orvanta
