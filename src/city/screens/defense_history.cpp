/*
 * Lists past attacks on the wall, with rewards for those that held and building losses for those
 * that did not. update notes which slots hold a week and rebuilds the rows when that pattern
 * differs from showedAlready. Closing clears both the rows and the pattern, which must go
 * together: otherwise an unchanged history would leave the list empty.
 */
#include "city/screens/defense_history.h"

#include "city/building_rules.h"
#include "city/defense.h"
#include "city/defense_rules.h"
#include "engine/lookup.h"

namespace orvanta {
namespace {

constexpr std::string_view heldColor = "#87C372";
constexpr std::string_view fellColor = "#C34B48";

} // namespace

void DefenseWeekRow::draw(const HistoryWallData& history, int slot) {
    // at throws for a slot outside the history; update passes just the slots that it has found
    // filled.
    const DefenseData& week = history.HistoryWall.at(slot);
    const bool held = valueAt(history.SuccessDefense, slot);
    const DefenseStakes stakes = stakesAt(week, donationLevel(week));
    level.setText(fmt::format("Defense level: {}", week.CurrentLevel));
    honor.setNumber(stakes.honorReward);
    honor.setActive(held);
    experience.setNumber(stakes.experienceReward);
    experience.setActive(held);
    chance.setText(formatNumber(week.CurrentSuccess));
    result.setText(held ? "COMPLETED" : "FAILED");
    result.setColor(held ? heldColor : fellColor);
    levelReached.setText(fmt::format("Level Reached: {}", donationLevel(week)));
    // The loss labels are filled for a fallen wall alone.
    if (held) return;

    const std::vector<int> losses = valueAt(history.BuildingsReduced, slot);
    for (int index = 0; index < buildings.size(); ++index) {
        // A missing loss becomes noBuilding, for which the lookup is meant to find no facts,
        // leaving that label untouched.
        if (const auto* facts = elementAt(buildingFacts, valueAt(losses, index, HistoryWallData::noBuilding)))
            buildings[index].setText(fmt::format("{}Reduced", facts->buildingText));
    }
}

DefenseHistory::DefenseHistory(Node& parent) : Component(parent, "DefenseHistory") {
    expose("closeMissionHistory", &DefenseHistory::closeMissionHistory);
}

void DefenseHistory::update() {
    const auto& defense = get<Defense>().GameDefenseData;
    if (!defense) return;
    const HistoryWallData& history = defense->HistoryWall;
    decltype(showedAlready) holdsWeek{};
    for (int slot = 0; slot < HistoryWallData::weekCount; ++slot) {
        const DefenseData* week = elementAt(history.HistoryWall, slot);
        holdsWeek[slot] = week && !week->CurrentWeek.empty();
    }
    // exchange stores the new pattern and returns the old one for comparison. If slots 0 to 2 were
    // filled and slot 3 now is too, the patterns differ and the rows are rebuilt in the order 3,
    // 2, 1, 0.
    if (std::exchange(showedAlready, holdsWeek) == holdsWeek) return;

    list.clear();
    for (int slot = HistoryWallData::weekCount - 1; slot >= 0; --slot) {
        if (!holdsWeek[slot]) continue;
        log().info("Defense.GameDefenseData.HistoryWall.HistoryWall[i].CurrentLevel: {}",
                   history.HistoryWall[slot].CurrentLevel);
        list.add().draw(history, slot);
    }
}

void DefenseHistory::closeMissionHistory() {
    list.clear();
    showedAlready = {};
}

} // namespace orvanta
