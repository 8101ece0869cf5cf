/*
 * Shows running and won missions and quests as cards, sells early finishes and sends claims. Each
 * update walks the stores and fills the cards by position; a card is described anew only when its
 * subject changes, while time and buttons are refreshed each time. A quest travels through the
 * same level and number pair as a mission, with `dailyQuestMark` as the number. All claims pass
 * through claim(), which empties the list at the end so that the cards are made afresh.
 */
#include "missions/screens/mission_info.h"

#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "session/bonus.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/utility.h"

namespace orvanta {
namespace {

/// Returns whether the card stood for something else until now.
bool turnTo(ReportCard& card, std::string subject) {
    // The exchange stores the new subject and returns the old one. Equal subjects mean that the
    // description and click handlers still fit.
    return std::exchange(card.subject, subject) != subject;
}

} // namespace

MissionInfo::MissionInfo(Node& parent) : Component(parent, "MissionInfo") {
    expose("ClaimAllButton", &MissionInfo::ClaimAllButton);
    expose("ReduceTime", &MissionInfo::ReduceTime);
    expose("closeButton", &MissionInfo::closeButton);
    expose("closeMissionInfo", &MissionInfo::closeMissionInfo);
}

void MissionInfo::update() {
    int cardCount = 0;
    const auto nextCard = [&]() -> ReportCard& {
        // Existing cards are reused in order and a new one is added only when they run out. The
        // count has already risen when the index is taken, hence the minus one.
        return cardCount++ < list.size() ? list[cardCount - 1] : list.add();
    };

    for (const DailyQuestDto& quest : get<DailyQuest>().Data.Quests) {
        if (quest.State.Status == Missions::RUNNING) drawQuest(nextCard(), quest);
    }
    for (const auto& entry : get<DailyQuest>().dailyHistoryData.Entries) {
        if (entry && entry->Snapshot.State.Status == Missions::COMPLETE)
            drawQuest(nextCard(), entry->Snapshot);
    }

    bool atleastOneMission = false;
    for (const MissionsData& mission : get<Missions>().missionDATA) {
        const bool complete = mission.MissionStatus == Missions::COMPLETE;
        if (complete || mission.MissionStatus == Missions::RUNNING) drawMission(nextCard(), mission);
        // Only missions count here: a won daily quest alone does not bring up the button, which
        // claims through MissionClaimAll.
        atleastOneMission |= complete;
    }
    claimAllButton.setActive(atleastOneMission);
    // Cuts off cards left over from the last update: with five cards before and three records now,
    // the last two go.
    list.resize(cardCount);
    // Without this the price would stay at the one from the moment the offer was opened.
    if (spendGold.active()) priceOffer();
}

void MissionInfo::drawQuest(ReportCard& card, const DailyQuestDto& quest) {
    const int id = quest.QuestId;
    // The day is part of the subject, since the same quest id returns on other days and a won
    // quest from history may stand beside a running one.
    if (turnTo(card, fmt::format("quest {} {}", id, quest.MissionDay))) {
        card.describe(quest, fmt::format("Daily Level: {}", get<Player>().GamePlayerData.CurrentLevel),
                      get<Bonus>().GameBonusData, RewardRounding::Gold);
        card.payButton.onClick = [this, id] { ShowSpendMenu(id, dailyQuestMark); };
        // Id and day are copied, because the handler outlives the reference to the quest.
        card.claimButton.onClick = [this, id, day = quest.MissionDay] { run(ClaimDailyButton(id, day)); };
    }
    drawProgress(card, quest.State.Status, secondsLeft(id, dailyQuestMark), quest.State.IsReducedTime != 0);
}

void MissionInfo::drawMission(ReportCard& card, const MissionsData& mission) {
    // Levels count from 1 and stages from 0, so level 3 becomes stage 2. The subtraction is done
    // in 64 bits, where the smallest int cannot overflow, and then brought back into range.
    const int stage = saturate(std::int64_t{mission.MissionLevel} - 1);
    const int number = mission.MissionNumber;
    if (turnTo(card, fmt::format("{};{} {}", stage, number, mission.MissionID))) {
        card.describe(mission, get<Bonus>().GameBonusData, RewardRounding::Gold);
        card.payButton.onClick = [this, stage, number] { ShowSpendMenu(stage, number); };
        card.claimButton.onClick = [this, stage, number] { run(ClaimButton(stage, number)); };
    }
    drawProgress(card, mission.MissionStatus, secondsLeft(stage, number), mission.isReducedTime != 0);
}

void MissionInfo::drawProgress(ReportCard& card, int status, int remainingSeconds, bool timeBought) {
    const bool running = status == Missions::RUNNING;
    card.time.setActive(running);
    card.time.setText(running ? convertToHHMMSS(remainingSeconds) : "");
    // Time can be bought once per record; afterwards the countdown stays and only the button goes.
    card.payButton.setActive(running && !timeBought);
    // update() passes only running or complete records, so one that is not running can be claimed.
    card.claimButton.setActive(!running);
}

int MissionInfo::secondsLeft(int missionLevel, int missionID) const {
    // With the mark as `missionID`, the first argument is a quest id; otherwise it is a stage.
    return missionID == dailyQuestMark ? get<DailyQuest>().remainingSecDailyMission(missionLevel)
                                       : get<Missions>().secondsLeft(missionLevel, missionID);
}

void MissionInfo::ShowSpendMenu(int missionLevel, int missionID) {
    spendGoldLevelMission = missionLevel;
    spendGoldIdMission = missionID;
    // priceOffer reads the two fields set above, so they come first, and the panel appears with
    // its price already filled in.
    priceOffer();
    spendGold.show();
}

void MissionInfo::priceOffer() {
    goldDecrementValue = priceToFinishNow(secondsLeft(spendGoldLevelMission, spendGoldIdMission));
    goldDecrementText.setNumber(goldDecrementValue);
}

Task<> MissionInfo::ReduceTime() {
    if (!get<Resources>().canAfford(goldDecrementValue)) {
        get<ErrorMenu>().open("Reduce Time", "Not enough gold");
        // The offer stays open when the gold does not suffice.
        co_return;
    }
    if (spendGoldIdMission == dailyQuestMark) {
        co_await get<DailyQuest>().ReduceTimeDailyCode(spendGoldLevelMission);
    } else {
        co_await get<Missions>().MissionUpdate(spendGoldLevelMission, spendGoldIdMission,
                                               MissionUpdateData::FINISH_NOW);
    }
    spendGold.hide();
}

Task<> MissionInfo::ClaimButton(int missionLevel, int missionID) {
    // The ids are captured by value because `send` runs only after the session check has been
    // awaited. Nothing refers to the card, which claim() removes.
    return claim([=, this] { return get<Missions>().MissionClaim(missionLevel, missionID); });
}

Task<> MissionInfo::ClaimAllButton() {
    return claim([this] { return get<Missions>().MissionClaimAll(); });
}

Task<> MissionInfo::ClaimDailyButton(int questID, std::string missionDay) {
    return claim([=, this] { return get<DailyQuest>().DailyClaimCode(questID, missionDay); });
}

// `send` is taken by value, so the coroutine owns the callable across its waits.
Task<> MissionInfo::claim(std::function<Task<>()> send) {
    const RaisedFlag busy{get<Utility>().isLoadingData};
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const bool holdsSession = co_await get<Resources>().holdsSession();
    // If the session is no longer held, nothing is sent and the cards stay; both flags are lowered
    // on leaving.
    if (!holdsSession) co_return;
    co_await send();
    // The balance is read after the claim, so that it includes what the claim paid.
    co_await get<Resources>().getPlayerBalance();
    // The claim may have changed the level and the bonuses that the other cards show.
    list.clear();
}

} // namespace orvanta
