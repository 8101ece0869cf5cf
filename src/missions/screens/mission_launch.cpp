/*
 * Shows the mission chosen on the select screen and sends the player's army to it. The choice is
 * the pair of level and mission kept in the shared Missions, and it is looked up again at each
 * use, so a selection that has gone is noticed as null. The update draws the foe, builds an
 * encounter from the mission and then musters in one of two ways, depending on whether
 * MissionSelect marked the choice as an event mission. Launching checks the event window once more
 * before the army is sent.
 */
#include "missions/screens/mission_launch.h"

#include "missions/missions.h"
#include "missions/screens/mission_select.h"
#include "missions/screens/portraits.h"
#include "session/bonus.h"
#include "session/layout.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

MissionLaunch::MissionLaunch(Node& parent)
    : LaunchScreen(parent, "MissionLaunch", ArmyPurpose::Mission, MenuId::MENU_MISSION_LAUNCH) {
    expose("startButton", &MissionLaunch::startButton);
    expose("closeButton", &MissionLaunch::closeButton);
    expose("showIncreaseChance", &MissionLaunch::showIncreaseChance);
    expose("increasedChance", &MissionLaunch::increasedChance);
    expose("closeIncreaseChance", &MissionLaunch::closeIncreaseChance);
}

const MissionsData* MissionLaunch::selectedMission() const {
    const auto& missions = get<Missions>();
    return missions.missionAt(missions.currentLevelSelected, missions.currentMissionSelected);
}

void MissionLaunch::update() {
    const MissionsData* mission = selectedMission();
    missionShown.setActive(mission != nullptr);
    // MissionLevel already counts from 1 while MissionNumber counts from 0, so the first mission
    // of the first stage reads "Stage 1" and "Missions 1".
    Mission_Level_Text.setText(mission ? fmt::format("Stage {}", mission->MissionLevel) : "");
    Mission_Number_Text.setText(mission ? fmt::format("Missions {}", mission->MissionNumber + 1) : "");
    // The offer goes away once the mission's chance has been raised, that is, when the count is 1
    // or more.
    increaseChanceButton.setActive(mission && mission->isIncreasedChanche < 1);
    if (!mission) return clearTroops();

    const bool isEvent = get<MissionSelect>().isEventMission;
    drawFoe({.picture = monsterPicture(mission->MissionMonsterID),
             .name = mission->MissioName,
             .difficulty = mission->MissionDificult,
             .baseSeconds = isEvent ? eventMissionSeconds : mission->MissionDuration});
    eventShown.setActive(isEvent);
    const Encounter encounter = encounterOf(*mission);
    get<Missions>().currentTroopBenefit = encounter.benefit;
    if (isEvent) return musterForEvent(*mission, encounter);
    musterForMission(*mission, encounter);
}

// The target moves only when the sliders' points exceed this encounter's cap. Otherwise the target
// left by an earlier mission stays in force.
void MissionLaunch::musterForMission(const MissionsData& mission, const Encounter& encounter) {
    // The sliders' limits depend on it, so it has to follow the choice before they do.
    if (pointsOfSliders(encounter) > encounter.cap) maxTotalChance = encounter.cap;
    muster({.encounter = encounter, .targetChance = maxTotalChance});
    rewards.draw(withBonuses(rewardsOf(mission), get<Bonus>().GameBonusData));
}

/// An event mission cannot fail; the troops' points scale its rewards instead.
void MissionLaunch::musterForEvent(const MissionsData& mission, const Encounter& encounter) {
    // Without a target chance the muster has nothing to aim at. The chance is then shown as the
    // raised cap, whatever the army is.
    muster({.encounter = encounter, .targetChance = std::nullopt});
    showChance(raisedChanceCap);
    const BonusData& bonus = get<Bonus>().GameBonusData;
    // The event rewards take the stage counted from 0, so level 1 is passed as 0.
    rewards.draw(
        withResourcesOf(mission, bonus, eventRewards(mission.MissionLevel - 1, bonus, successTroops)));
}

// Nothing is sent when the selection is gone or the event window is too short. In the second case
// checkEventWindow has already told the player.
Task<> MissionLaunch::launch() {
    // The event's window may have run short while the player chose the army.
    if (!selectedMission() || !get<MissionSelect>().checkEventWindow(*selectedMission())) co_return;
    auto& missions = get<Missions>();
    co_await missions.MissionLaunchCode({.missionLevel = missions.currentLevelSelected,
                                         .missionNumber = missions.currentMissionSelected,
                                         .quantityTypeTroops = quantityTypeTroops(),
                                         .successChance = currentSuccess,
                                         .heroeID = heroeID(),
                                         .isEvent = get<MissionSelect>().isEventMission});
}

// Dropping the selection makes the next update take its path without a mission. The hero and the
// troops are emptied too, so that this army is not carried over to the next mission.
void MissionLaunch::closeButton() {
    get<Missions>().currentMissionSelected = Missions::NONE;
    hero() = {};
    clearTroops();
}

void MissionLaunch::showIncreaseChance() {
    spendGoldText.setNumber(goldValueIncreaseChance);
    spendGoldChance.show();
}

// Gold is checked before the selection, so a player who is short of it gets the error even if no
// mission is selected.
Task<> MissionLaunch::increasedChance() {
    auto& missions = get<Missions>();
    if (!get<Resources>().canAfford(goldValueIncreaseChance)) {
        get<ErrorMenu>().open("Increase Chance", "Not enought gold");
    } else if (selectedMission()) {
        co_await missions.MissionUpdate(missions.currentLevelSelected, missions.currentMissionSelected,
                                        MissionUpdateData::RAISE_CHANCE);
    }
    // Reached after a refusal as well as after the request, which keeps the panel open until the
    // awaited update is done.
    spendGoldChance.hide();
}

} // namespace orvanta
