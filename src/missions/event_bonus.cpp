/*
 * Keeps the event calendar and works out, about once a second, which event is running.
 * `GetEventsBonus` stores the reply, `LoadEvents` turns its rows into `events_`, and `RefreshNow`
 * finds the running row, sets the tab and the banner, and passes a change of row to
 * `CheckEventType`. The state of the team event goes into the shared `CF_Events`, which also
 * supplies the player's team for the banner. `LoadEvents` resets what `RefreshNow` compares with,
 * so it has to run first.
 */
#include "missions/event_bonus.h"

#include "engine/lookup.h"
#include "engine/text.h"
#include "missions/cf_events.h"
#include "missions/missions_functions.h"
#include "services/authentication.h"
#include "session/cloud_api.h"
#include "session/menu_active.h"
#include "session/menu_id.h"

namespace orvanta {
namespace {

constexpr std::string_view timeColor = "DDC6AB";
constexpr std::string_view pendingColor = "C8C8C8";

/// By `EventType`.
constexpr auto eventPictures =
    std::to_array<std::string_view>({"menu/events", "event/0", "event/1", "event/2", "event/3", "event/5"});

} // namespace

EventBonus::EventBonus(Node& parent) : Component(parent, "EventBonus") {
    EventsTab.onClick = [this] { get<MenuActive>().open(MenuId::MENU_STAGE); };
}

Task<> EventBonus::GetEventsBonus() {
    const auto reply = co_await get<CloudApi>().Call<remote::UpdateEvents>();
    EventsBonus = reply.value_or(TotalEvents{});
    LoadEvents(EventsBonus);
    // `update` returns early while the calendar is empty, so after an empty reply this call is
    // what clears the old banner and switches the team event off.
    RefreshNow();
}

void EventBonus::LoadEvents(const TotalEvents& data) {
    events_.clear();
    for (const EventsConfig& row : data.TotalEventsData) {
        // A row whose dates cannot be read is dropped, so an index into `events_` can differ from
        // the row's place in `TotalEventsData`.
        if (auto event = TryParseEvent(row)) events_.push_back(std::move(*event));
    }
    // With the old index forgotten, `CheckEventType` runs again even if the new calendar's running
    // row has the same index. The cleared time makes the next `update` refresh at once.
    currentActiveIndex_ = -1;
    lastBannerRefresh_ = {};
    get<CF_Events>().currentEventType = -1;
}

void EventBonus::RefreshNow() {
    const int idx = GetActiveEventIndex(now());
    const ParsedEvent* row = elementAt(events_, idx);
    EventsTab.setActive(row != nullptr);
    EventText.setText(row ? BuildBannerText(*row, now()) : "");
    if (!row) return switchTeamEventOff();

    // The team event is set up only when the running row changes, while the text above is rebuilt
    // at each refresh because it counts down.
    if (std::exchange(currentActiveIndex_, idx) != idx) CheckEventType(idx);
    EventsTab.setPicture(valueAt(eventPictures, row->typeEvent, eventPictures.front()));
    EventsTab.setEnabled(row->typeEvent == EventType::CaptureFlagType);
}

std::string EventBonus::BuildBannerText(const ParsedEvent& currentEvent, Instant nowUtc) const {
    if (currentEvent.typeEvent != EventType::CaptureFlagType) return currentEvent.tabText;
    const std::string timeLeft = convertToHHMMSS(secondsBetween(nowUtc, currentEvent.endUtcExclusive));
    return fmt::format("{} | Ends in: {} | {}",
                       trim(currentEvent.tabText).empty() ? "Capture Flag" : currentEvent.tabText,
                       colored(timeColor, timeLeft), GetCurrentTeamText());
}

std::string EventBonus::GetCurrentTeamText() const {
    const auto& session = get<Authentication>();
    // A signed-out player is looked up with an empty id, which has no standing, and so reads as
    // pending.
    const auto standing = CF_Teams::TryGetTeamPointsAndRank(get<CF_Events>().teams,
                                                            session.signedIn() ? session.playerId() : "");
    const std::string team = standing ? standing->team : "";
    if (equalsIgnoringCase(team, "A")) return "Your Team: " + colored(TeamAColor, "Team A");
    if (equalsIgnoringCase(team, "B")) return "Your Team: " + colored(TeamBColor, "Team B");
    return "Your Team: " + colored(pendingColor, "Pending");
}

int EventBonus::GetActiveEventIndex(Instant nowUtc) const {
    const auto found =
        std::ranges::find_if(events_, [&](const ParsedEvent& row) { return row.IsActive(nowUtc); });
    return found == events_.end() ? -1 : static_cast<int>(found - events_.begin());
}

int EventBonus::GetCaptureFlagOrderIndex(int activeIdx) const {
    const ParsedEvent* active = elementAt(events_, activeIdx);
    if (!active || active->typeEvent != EventType::CaptureFlagType) return -1;
    // Only team events that start strictly earlier are counted: with starts on the 2nd, 9th and
    // 16th, the one on the 9th gets 1. Two that start together share a number.
    return static_cast<int>(std::ranges::count_if(events_, [&](const ParsedEvent& row) {
        return row.typeEvent == EventType::CaptureFlagType && row.startUtc < active->startUtc;
    }));
}

void EventBonus::update() {
    if (events_.empty()) return;
    // The absolute difference keeps the banner going when the clock is set back; a plain one would
    // stay negative until the old time came round again.
    if (std::chrono::abs(now() - lastBannerRefresh_) >= BannerRefreshIntervalSeconds) {
        lastBannerRefresh_ = now();
        RefreshNow();
    }
    // Only when it changes: a line for every frame would push all else out of the log.
    const int eventType = get<CF_Events>().currentEventType;
    if (std::exchange(loggedEventType_, eventType) != eventType) log().info("index cf: {}", eventType);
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
