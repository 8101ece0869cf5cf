/*
 * Runs the launch screens of the two daily quests, which share one class and differ in quest id
 * and menu id. Each update reads the quest from DailyQuest, draws its state, foe, rewards and
 * price, and musters the army against its encounter. A launch goes through verifyEndTime, then the
 * inherited startButton with its checks, and at last launch(), which pays with the price that
 * update left in `cCosts`.
 */
#include "missions/screens/daily_mission_launch.h"

#include "collection/screens/inventory_select.h"
#include "engine/lookup.h"
#include "missions/daily_quest.h"
#include "missions/rules.h"
#include "missions/screens/portraits.h"
#include "session/bonus.h"
#include "session/layout.h"
#include "session/menu_id.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

DailyMissionLaunch::DailyMissionLaunch(Node& parent, int questId, int menuId)
    : LaunchScreen(parent, fmt::format("DailyMissionLaunch_{}", questId), ArmyPurpose::DailyQuest, menuId),
      questId_(questId) {
    expose("verifyEndTime", &DailyMissionLaunch::verifyEndTime);
    expose("closeEndTime", &DailyMissionLaunch::closeEndTime);
    expose("closeButton", &DailyMissionLaunch::closeButton);
    expose("close", &DailyMissionLaunch::close);
    for (Label* bonusText : {&missionChanceBonus, &heroeChanceBonus, &troopEfficencyBonus}) bonusText->hide();
}

const DailyQuestDto* DailyMissionLaunch::quest() const {
    // Quest ids count from 1 and the list from 0, so quest 2 is element 1.
    return elementAt(get<DailyQuest>().Data.Quests, questId_ - 1);
}

void DailyMissionLaunch::update() {
    auto& quests = get<DailyQuest>();
    // The day change is followed before the quest is looked up, so that the pointer is taken from
    // the list as it stands afterwards.
    quests.followDayChange();
    const DailyQuestDto* shown = quest();
    questShown.setActive(shown != nullptr);
    if (!shown) {
        runningPanel.hide();
        // Without a quest there is nothing to send troops against, so the chosen troops are
        // dropped and the rest of the drawing, which needs `shown`, is skipped.
        return clearTroops();
    }

    drawStatus(*shown);
    drawFoe({.picture = dailyMonsterPicture(shown->Stats.MonsterId),
             .name = fmt::format("Level: {}", get<Player>().GamePlayerData.CurrentLevel),
             .difficulty = shown->Stats.Difficulty,
             .baseSeconds = shown->Stats.DurationSeconds});
    rewards.draw(withBonuses(rewardsOf(shown->Stats), get<Bonus>().GameBonusData));
    cCosts = dailyLaunchPrice(*shown);
    costText.setText(fmt::format("{} Gold", cCosts));

    const Encounter encounter = encounterOf(*shown);
    // The benefit is published before the army is mustered for the same encounter.
    quests.currentTroopBenefit = encounter.benefit;
    muster({.encounter = encounter});
}

void DailyMissionLaunch::drawStatus(const DailyQuestDto& shown) {
    const int status = shown.State.Status;
    const bool running = status == MissionStatus::RUNNING;
    const bool done = status == MissionStatus::COMPLETE || status == MissionStatus::CLAIMED;
    // The panel shows for running, complete and claimed quests. With another status it is hidden
    // and its text blanked.
    runningPanel.setActive(running || done);
    runningText.setSelected(done);
    if (running) {
        runningText.setText(convertToHHMMSS(get<DailyQuest>().remainingSecDailyMission(shown.QuestId)));
    } else {
        runningText.setText(done ? "FINISHED DAILY MISSION!" : "");
    }
}

void DailyMissionLaunch::verifyEndTime() {
    if (!quest()) return;
    const Instant end = now() + std::chrono::seconds{quest()->Stats.DurationSeconds};
    // Ending exactly at midnight is still allowed. At 23:00 a quest of 3600 seconds ends at 00:00
    // and launches, while one of 7200 seconds ends at 01:00 and opens the panel instead.
    const bool tooLate = end > startOfDay(now()) + std::chrono::days{1};
    endTimePanel.setActive(tooLate);
    if (!tooLate) run(startButton());
}

Task<> DailyMissionLaunch::launch() {
    if (!get<Resources>().canAfford(cCosts)) {
        get<ErrorMenu>().open("Gold", "Not enought gold");
        co_return;
    }
    co_await get<DailyQuest>().DailyLaunchCode(heroeID(), selectedTroopsMissionType);
}

void DailyMissionLaunch::closeButton() {
    // The whole selection is reset, level included, whereas close() goes through clearChoice,
    // which keeps the level.
    hero() = {};
    clearTroops();
}

void DailyMissionLaunch::close() {
    clearChoice();
    get<InventorySelect>().endDailyQuestPick();
}

DailyMissionLaunch_1::DailyMissionLaunch_1(Node& parent)
    : DailyMissionLaunch(parent, 1, MenuId::MENU_DAILY_MISSION) {}

DailyMissionLaunch_2::DailyMissionLaunch_2(Node& parent)
    : DailyMissionLaunch(parent, 2, MenuId::MENU_DAILY_2) {
    expose("addTroop", &DailyMissionLaunch_2::addTroop);
}

DailyMissionLaunch& dailyMissionLaunch(const Scene& scene, int questId) {
    // An id other than 1 gets the second screen.
    if (questId == 1) return scene.get<DailyMissionLaunch_1>();
    return scene.get<DailyMissionLaunch_2>();
}

void DailyMissionLaunch_2::addTroop(int troopType) {
    log().info("GameTrainingData.selectedTroopsMission: {}", selectedTroopsMission);
    log().info("DailyQuest.currentHeroeSizeSelected: {}", hero().currentHeroeSizeSelected);
    log().info("currentTotalTroopsType[troopType]: {}", valueAt(currentTotalTroopsType, troopType));
    // The qualified name calls the inherited method; without it this method would call itself.
    DailyMissionLaunch::addTroop(troopType);
}

} // namespace orvanta
