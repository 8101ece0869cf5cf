/*
 * Works out the events of a calendar that repeats without end, from a fixed origin and a table of
 * rows, so nothing about them is stored. The events of a cycle are computed for a given moment,
 * and the other functions read them to fill bonus sheets, to list the current cycle for the game
 * and to find the latest team event.
 */
#include "backend/missions/calendar.h"

#include "backend/balance.h"
#include "missions/missions_functions.h"
#include "session/rules.h"

namespace orvanta {
namespace {

namespace tuning = balance::missions;
using std::chrono::days;

struct EventEffect {
    int eventType;
    int bonusKind;
};

constexpr std::array<EventEffect, 9> effects{{
    {EventType::Production, BonusKind::FoodGenBonus},
    {EventType::Production, BonusKind::IronGenBonus},
    {EventType::Production, BonusKind::WoodGenBonus},
    {EventType::Building, BonusKind::BuildingCostBonus},
    {EventType::Building, BonusKind::BuildingDurationBonus},
    {EventType::Training, BonusKind::TrainingTimeBonus},
    {EventType::Training, BonusKind::TrainingCostBonus},
    {EventType::Research, BonusKind::ResearchCostBonus},
    {EventType::Research, BonusKind::ResearchDurationBonus},
}};

/// The events of the cycle that holds the moment, earliest first.
std::vector<ParsedEvent> eventsOfCycle(Instant moment) {
    const auto today = std::chrono::floor<days>(moment);
    const days remainder = (today - tuning::calendarOrigin) % tuning::calendarCycle;
    // The remainder is negative for days before the origin, so the cycle is added and the
    // remainder taken again. In a cycle of 28 days, a day 3 days before the origin gives -3, then
    // 25, and the cycle starts 25 days earlier.
    const Instant cycleStart = today - (remainder + tuning::calendarCycle) % tuning::calendarCycle;

    std::vector<ParsedEvent> events;
    for (const tuning::CalendarRow& row : tuning::calendar) {
        const Instant start = cycleStart + days{row.firstDay};
        events.push_back({row.type, start, start + days{row.days}, std::string(row.title)});
    }
    return events;
}

std::vector<ParsedEvent> eventsOfTwoCycles(Instant inFirstCycle) {
    std::vector<ParsedEvent> events = eventsOfCycle(inFirstCycle);
    // A whole cycle later is the same place in the next cycle, so no event is missed or repeated.
    std::ranges::move(eventsOfCycle(inFirstCycle + tuning::calendarCycle), std::back_inserter(events));
    return events;
}

void addEventBonuses(Call&, BonusSheet& sheet) {
    // The next cycle is there so that the sheet always learns when the next event starts.
    for (const ParsedEvent& event : eventsOfTwoCycles(sheet.at)) {
        if (!sheet.running(event.startUtc, event.endUtcExclusive)) continue;
        for (const EventEffect& effect : effects) {
            if (effect.eventType != event.typeEvent) continue;
            sheet.add(effect.bonusKind, tuning::eventBonus);
            // Reached only for event types listed in effects, which keeps the team event out of
            // this index. Types with several effects write the same value again.
            sheet.bonus.EventsBonus.at(event.typeEvent - EventType::Production) = tuning::eventBonus;
        }
    }
}

TotalEvents calendarReply(Call& call) {
    TotalEvents reply;
    for (const ParsedEvent& event : eventsOfCycle(call.now())) {
        reply.TotalEventsData.push_back({event.typeEvent, formatDate(event.startUtc, eventDatePattern),
                                         formatDate(event.endUtcExclusive - days{1}, eventDatePattern),
                                         event.tabText});
    }
    return reply;
}

} // namespace

ParsedEvent latestFlagEvent(Instant now) {
    ParsedEvent latest;
    // Starts one cycle back, because this cycle's team event may not have begun yet. Events come
    // earliest first, so the last match is the latest; without a match the result is a default
    // event.
    for (const ParsedEvent& event : eventsOfTwoCycles(now - tuning::calendarCycle)) {
        if (event.typeEvent == EventType::CaptureFlagType && event.startUtc <= now) latest = event;
    }
    return latest;
}

void addCalendar(Rulebook& rulebook) {
    rulebook.add<remote::UpdateEvents>(calendarReply);
    rulebook.bonusSources.emplace_back(addEventBonuses);
}

} // namespace orvanta
