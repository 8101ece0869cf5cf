/*
 * Lists past missions or past daily quests, one tab at a time. Opening the screen draws the kept
 * tab at once from stored data, then fetches the missions' history and draws again. Each listing
 * starts from an emptied list, and update() rebuilds the daily tab when the number of stored
 * entries changes.
 */
#include "missions/screens/mission_history.h"

#include "engine/lookup.h"
#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "session/bonus.h"

namespace orvanta {
namespace {

struct Verdict {
    std::string_view text;
    std::string_view color;
};

/// By `MissionResult`.
constexpr std::array<Verdict, 3> verdicts{{{}, {"COMPLETED", "#87C372"}, {"FAILED", "#C34B48"}}};

} // namespace

void HistoryRow::drawOutcome(float successChance, int resultCode) {
    chance.setText(formatNumber(successChance) + "%");
    // The result code is the index: 1 gives the green "COMPLETED", 2 the red "FAILED", and 0 has
    // no text.
    const Verdict verdict = valueAt(verdicts, resultCode);
    result.setText(verdict.text);
    result.setColor(verdict.color);
}

MissionHistory::MissionHistory(Node& parent) : Component(parent, "MissionHistory") {
    expose("selectPanel", &MissionHistory::selectPanel);
    expose("closeMissionHistory", &MissionHistory::closeMissionHistory);
}

void MissionHistory::onShown() {
    selectPanel(currentPanel);
    run(reload());
}

/// A quest may end while its tab is open.
void MissionHistory::update() {
    const bool grown = get<DailyQuest>().dailyHistoryData.Entries.size() != questsListed_;
    if (currentPanel == DAILY_PANEL && grown) selectPanel(DAILY_PANEL);
}

/// This is the only place where a lost mission shows, so it must not be as old as the last start-up.
Task<> MissionHistory::reload() {
    co_await get<Missions>().GetMissionsHistory();
    // `currentPanel` is read after the wait, so a tab chosen in the meantime stays selected.
    selectPanel(currentPanel);
}

void MissionHistory::selectPanel(int type) {
    currentPanel = type;
    normalFocus.setActive(type == NORMAL_PANEL);
    dailyFocus.setActive(type == DAILY_PANEL);
    // The rows are appended below, so without this a second call would show them twice.
    list.clear();
    if (type == NORMAL_PANEL) listMissions();
    if (type == DAILY_PANEL) listQuests();
}

void MissionHistory::listMissions() {
    const std::optional<HistoryMissions>& history = get<Missions>().HistoryTotalData;
    if (!history) return;
    // The slots are walked from the last to the first, which puts the newest on top. Empty slots
    // are skipped, and `StatusMission` is read at the same index as the mission.
    for (int index = HistoryMissions::capacity - 1; index >= 0; --index) {
        const std::optional<MissionsData> mission = valueAt(history->Data, index);
        if (!mission) continue;
        HistoryRow& row = list.add();
        row.describe(*mission, get<Bonus>().GameBonusData, RewardRounding::Gold);
        row.drawOutcome(mission->SuccessLaunchedMission, valueAt(history->StatusMission, index));
    }
}

void MissionHistory::listQuests() {
    // Counts all stored entries, empty ones included, because update() compares against the same
    // size. If it were not kept here, the open daily tab would be rebuilt at every update.
    questsListed_ = get<DailyQuest>().dailyHistoryData.Entries.size();
    for (int index = HistoryMissions::capacity - 1; index >= 0; --index) {
        const auto entry = valueAt(get<DailyQuest>().dailyHistoryData.Entries, index);
        if (!entry) continue;
        HistoryRow& row = list.add();
        row.describe(entry->Snapshot, "Daily mission day: " + entry->Snapshot.MissionDay,
                     get<Bonus>().GameBonusData, RewardRounding::Gold);
        row.drawOutcome(entry->SuccessChance, entry->ResultCode);
    }
}

} // namespace orvanta
