#pragma once

#include "engine/component.h"
#include "missions/event_rules.h"

namespace orvanta {

/// The event calendar. Follows which event is running, shows its banner in the town, and switches the team
/// event on and off.
class EventBonus : public Component {
public:
    static constexpr auto BannerRefreshIntervalSeconds = 1s;
    static constexpr std::string_view TeamAColor = "4DA3FF";
    static constexpr std::string_view TeamBColor = "FF4D4D";

    explicit EventBonus(Node& parent);

    /// A call that fails leaves an empty calendar.
    Task<> GetEventsBonus();
    void LoadEvents(const TotalEvents& data);
    void RefreshNow();

    /// The first row that is running at the moment, or -1.
    int GetActiveEventIndex(Instant nowUtc) const;
    /// The row's place among the team events, earliest first, or -1 when it is none of them.
    int GetCaptureFlagOrderIndex(int activeIdx) const;

    std::string BuildBannerText(const ParsedEvent& currentEvent, Instant nowUtc) const;
    std::string GetCurrentTeamText() const;

    /// The last reply, as it came.
    TotalEvents EventsBonus;

    /// During the team event it leads to the stages, where the event's missions are.
    Button EventsTab{this, "EventsTab", hidden};
    Label EventText{this, "EventText"};

private:
    void update() override;
    void CheckEventType(int idx);
    void switchTeamEventOff();

    std::vector<ParsedEvent> events_;
    int currentActiveIndex_ = -1;
    int loggedEventType_ = -1;
    Instant lastBannerRefresh_;
};

} // namespace orvanta
