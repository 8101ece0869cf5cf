/*
 * Runs the team event: which missions count in which time window, who plays for which team, and
 * the points of both. Each event has one book shared by all players, found by the event's start,
 * which the calendar supplies. A mission first passes enterFlagWindow, which returns an effort
 * naming the event and the window; scoreFlagEffort later uses that effort to credit the player and
 * the team.
 */
#include "backend/missions/capture_flag.h"

#include "backend/balance.h"
#include "backend/missions/calendar.h"
#include "engine/numbers.h"
#include "missions/missions_functions.h"
#include "missions/rules.h"

#include <algorithm>

namespace orvanta {
namespace {

namespace tuning = balance::missions;

constexpr std::string_view teamA = "A";
constexpr std::string_view teamB = "B";

/// One team event; its start is the key.
struct FlagBook {
    static constexpr std::string_view documentName = "capture-flag";
    CFAllMissionsDTO windows;
    /// In the order in which they joined.
    std::vector<CFPlayerDTO> players;
};
ORVANTA_RECORD(FlagBook, windows, players)

std::int64_t unixSeconds(Instant moment) {
    return std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
}

CFAllMissionsDTO drawWindows(Call& call, const ParsedEvent& event) {
    CFAllMissionsDTO windows;
    for (Instant start = event.startUtc; start < event.endUtcExclusive; start += tuning::flagWindow) {
        int slot = 0;
        for (const tuning::StageRange& stages : tuning::flagStages) {
            // The id is the window's start plus the slot, so windows that start at 7200 get 7200,
            // 7201 and so on. Ids stay distinct as long as a window lasts more seconds than it has
            // slots.
            windows.Missions.push_back({.MissionId = unixSeconds(start) + slot,
                                        .StartsAtUtc = start,
                                        .EndsAtUtc = start + tuning::flagWindow,
                                        .Slot = slot,
                                        .Level = call.random().between(stages.first, stages.last),
                                        .Variant = call.random().between(1, missionsPerStage)});
            ++slot;
        }
    }
    return windows;
}

FlagBook& bookOf(Call& call, Instant eventStart) {
    return call.shared<FlagBook>(formatIso(eventStart));
}

/// The latest event's book. The first call while the event runs draws its windows.
FlagBook& latestBook(Call& call) {
    const ParsedEvent event = latestFlagEvent(call.now());
    FlagBook& book = bookOf(call, event.startUtc);
    // Windows are random, so they are drawn once and kept. After the event the same book is still
    // returned, with its final state.
    if (event.IsActive(call.now()) && book.windows.Missions.empty()) book.windows = drawWindows(call, event);
    return book;
}

/// Newcomers join the teams in turn.
CFPlayerDTO& enrol(Call& call, FlagBook& book) {
    const auto found = std::ranges::find(book.players, call.player(), &CFPlayerDTO::PlayerId);
    if (found != book.players.end()) return *found;
    // The first player joins A, the second B, the third A. The team follows from the number of
    // players, so entries must not be removed while players still join.
    const std::string team{book.players.size() % 2 == 0 ? teamA : teamB};
    return book.players.emplace_back(CFPlayerDTO{call.player(), team, 0, unixSeconds(call.now())});
}

CFPlayersTeams playersReply(Call& call) {
    FlagBook& book = latestBook(call);
    // Looking at the list is enough to join, but only while the event runs.
    if (latestFlagEvent(call.now()).IsActive(call.now())) enrol(call, book);
    const auto count = static_cast<int>(book.players.size());
    CFPlayersTeams reply{.Total = count, .Limit = count, .Players = book.players};
    // Among equals, whoever got there first leads.
    std::ranges::sort(reply.Players, {},
                      [](const CFPlayerDTO& player) { return std::pair(-player.Points, player.UpdatedAt); });
    return reply;
}

} // namespace

FlagEffort enterFlagWindow(Call& call, const MissionsData& mission, int seconds, int points) {
    const CfMissionDTO* window = CF_Missions::TryGetActiveMissionByLevelVariant(
        latestBook(call).windows, mission.MissionLevel, mission.MissionNumber + 1, call.now());
    require(window != nullptr, "That mission is not part of the event right now.");
    require(CF_Missions::FinishesBeforeWindowEnd(*window, seconds, call.now()),
            "That mission would finish after its event window ends.");
    // No points are credited yet. The effort keeps the event's start, so that it still finds its
    // own book if it is scored after a later event has begun.
    return {latestFlagEvent(call.now()).startUtc, window->MissionId, points};
}

void scoreFlagEffort(Call& call, const FlagEffort& effort) {
    FlagBook& book = bookOf(call, effort.eventStart);
    // Enrols a player who has not yet opened the list of players, so the points always have a
    // team.
    CFPlayerDTO& player = enrol(call, book);
    player.Points = saturate(std::int64_t{player.Points} + effort.points);
    // Ties are decided by this time, so it moves with every score.
    player.UpdatedAt = unixSeconds(call.now());
    for (CfMissionDTO& window : book.windows.Missions) {
        if (window.MissionId != effort.windowId) continue;
        (player.Team == teamA ? window.PointsA : window.PointsB) += effort.points;
    }
}

void addCaptureFlag(Rulebook& rulebook) {
    rulebook.add<remote::GetTotalMissions>([](Call& call) { return latestBook(call).windows; });
    rulebook.add<remote::GetTotalPlayers>(playersReply);
}

} // namespace orvanta
