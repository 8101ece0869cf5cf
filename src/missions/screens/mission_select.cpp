/*
 * Draws the two missions of the chosen stage and handles starting, skipping and claiming them. The
 * stage comes from the shared Missions, and each handler looks its mission up again by number, so
 * a card whose mission is gone does nothing. Starting a mission records whether it is an event
 * mission, checks the event window and only then stores the choice and opens the launch screen,
 * which reads both. Skipping takes two steps, with the mission's number remembered between them.
 */
#include "missions/screens/mission_select.h"

#include "missions/cf_events.h"
#include "missions/missions.h"
#include "missions/screens/portraits.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

// The three known statuses exclude each other: stopped offers start and skip, running shows the
// countdown, and complete offers the claim. With an unknown status the card keeps what it showed
// before.
void MissionCard::drawStatus(int status, int remainingSeconds) {
    const bool stopped = status == MissionStatus::STOPPED;
    const bool running = status == MissionStatus::RUNNING;
    const bool complete = status == MissionStatus::COMPLETE;
    if (!stopped && !running && !complete) return;

    BackgTime.setActive(!stopped);
    TimeRemaining.setText(running ? convertToHHMMSS(remainingSeconds) : "");
    CompletedText.setActive(complete);
    ClaimButton.setActive(complete);
    button.setActive(stopped);
    SkipMission.setActive(stopped);
}

MissionSelect::MissionSelect(Node& parent) : Component(parent, "MissionSelect") {
    expose("SelectMissionButton", &MissionSelect::SelectMissionButton);
    expose("showSpendGold", &MissionSelect::showSpendGold);
    expose("skipMissionAction", &MissionSelect::skipMissionAction);
    expose("closeSkipMission", &MissionSelect::closeSkipMission);
    expose("claimButton", &MissionSelect::claimButton);
    expose("closeButton", &MissionSelect::closeButton);
}

const MissionsData* MissionSelect::missionOf(int missionNumber) const {
    return get<Missions>().missionAt(get<Missions>().currentLevelSelected, missionNumber);
}

// Events count missions from 1, so the stage's mission 0 is looked up as 1. The level already
// counts from 1 and goes in unchanged.
const CfMissionDTO* MissionSelect::eventOf(const MissionsData& mission) const {
    return get<CF_Events>().openMission(mission.MissionLevel, mission.MissionNumber + 1);
}

void MissionSelect::update() {
    const int stage = get<Missions>().currentLevelSelected;
    TitleMissionID.setText(stage == Missions::NONE ? "" : fmt::format("Stage {}", stage + 1));
    for (const int number : {MISSION_1, MISSION_2}) {
        const MissionsData* mission = missionOf(number);
        // A card without a mission is hidden and skipped, so its old contents are not seen.
        cards[number].setActive(mission != nullptr);
        if (!mission) continue;
        drawCard(cards[number], *mission);
        cards[number].drawStatus(mission->MissionStatus, get<Missions>().secondsLeft(stage, number));
    }
}

void MissionSelect::drawCard(MissionCard& card, const MissionsData& mission) {
    const BonusData& bonus = get<Bonus>().GameBonusData;
    const CfMissionDTO* event = eventOf(mission);
    card.eventMission.setActive(event != nullptr);
    if (event) card.eventMission.SetScores(event->PointsA, event->PointsB);

    // An open event replaces the mission's usual rewards, and below its usual duration as well.
    // Both still take the player's bonuses into account.
    card.rewards.draw(event ? withResourcesOf(mission, bonus, eventRewards(mission.MissionLevel - 1, bonus))
                            : withBonuses(rewardsOf(mission), bonus),
                      RewardRounding::All);
    card.MissionDuration.setText(
        convertToHHMMSS(missionDuration(event ? eventMissionSeconds : mission.MissionDuration, bonus)));
    card.Dificult.setNumber(mission.MissionDificult);
    card.MonsterName.setText(mission.MissioName);
    card.monsterImg.setPicture(monsterPicture(mission.MissionMonsterID));
}

void MissionSelect::SelectMissionButton(int missionNumber) {
    const MissionsData* mission = missionOf(missionNumber);
    if (!mission) return;
    // Has to be set before the window check, which reads it and lets every mission pass that is
    // not marked as an event.
    isEventMission = eventOf(*mission) != nullptr;
    if (!checkEventWindow(*mission)) return;
    // Stored only after the check, so a refused mission leaves the earlier selection as it was.
    get<Missions>().currentMissionSelected = missionNumber;
    get<MenuActive>().open(MenuId::MENU_MISSION_LAUNCH);
}

// The event is looked up afresh, because it may have closed since the mission was chosen. A
// mission marked as an event whose event is gone is refused just like one that would end too late.
// The duration compared is the one after bonuses, as on the card.
bool MissionSelect::checkEventWindow(const MissionsData& mission) {
    if (!isEventMission) return true;
    const CfMissionDTO* event = eventOf(mission);
    const int seconds = missionDuration(eventMissionSeconds, get<Bonus>().GameBonusData);
    if (event && CF_Missions::FinishesBeforeWindowEnd(*event, seconds, now())) return true;
    get<ErrorMenu>().open(
        "CF Event", "This mission cannot be started because it would finish after the mission event ends.");
    return false;
}

void MissionSelect::showSpendGold(int missionID) {
    // Kept for skipMissionAction, which runs after the player confirms and takes no number itself.
    skipMissionID = missionID;
    costGoldSkip.setNumber(goldValueSkipMission);
    spendGoldSkip.show();
}

Task<> MissionSelect::skipMissionAction() {
    // The flag belongs to this scope, so it stays raised across the awaited call and is released
    // when the coroutine ends.
    const RaisedFlag loading(get<Resources>().loadingFlag);
    if (!get<Resources>().canAfford(goldValueSkipMission)) {
        get<ErrorMenu>().open("Skip Mission", "Not enough gold");
        log().info("NOT ENOUGH GOLD");
    } else if (missionOf(skipMissionID)) {
        co_await get<Missions>().SkipMission(get<Missions>().currentLevelSelected, skipMissionID);
    }
    spendGoldSkip.hide();
}

/// The claim itself opens the result screen, and only when it gave rewards.
Task<> MissionSelect::claimButton(int missionID) {
    if (!missionOf(missionID)) co_return;
    // Read before the first await, so the claim goes to the stage that was shown on the click,
    // even if the player closes the screen meanwhile.
    const int stage = get<Missions>().currentLevelSelected;
    const RaisedFlag loading(get<Resources>().loadingFlag);
    const bool holdsSession = co_await get<Resources>().holdsSession();
    if (!holdsSession) co_return;
    co_await get<Missions>().MissionClaim(stage, missionID);
    // Asked for after the claim, since the claim can change what the player owns.
    co_await get<Resources>().getPlayerBalance();
}

void MissionSelect::closeButton() {
    // Without a stage the title is blank.
    get<Missions>().currentLevelSelected = Missions::NONE;
}

} // namespace orvanta
