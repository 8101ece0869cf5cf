/*
 * Plays the missions from an untouched map to a launched, won and claimed mission, then the
 * history, the team event and the toasts. Some steps go through the screens and others call the
 * game's Missions and DailyQuest or the back end directly, where tapping would add no new picture.
 * The visits build on one another: visitLaunch leaves a mission running that visitClaims waits
 * for, and visitHistory leaves a result that visitEvent has to claim.
 */
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "collection/inventory_rules.h"
#include "missions/cf_events.h"
#include "missions/daily_quest.h"
#include "missions/event_bonus.h"
#include "missions/missions.h"
#include "session/player.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

// Serves both as the troop type that raiseArmy grants and as the number of the slider that
// visitLaunch drags.
constexpr int archer = 4;

/// Two collectible heroes, an Ozmar in the first slot, and troops of several types.
void raiseArmy(Tour& tour) {
    tour.game.arrange([](Call& call) {
        grantHero(call, heroKindOf("Achilles"), AssetRarity::RARE);
        grantHero(call, heroKindOf("Ragnar"), AssetRarity::EPIC);
        grantOzmar(call, OzmarKind::POSEIDON, AssetRarity::RARE);
        // back() is the Ozmar granted on the line before, so the two lines have to stay in this
        // order.
        town(call).OzmarsSelected.IDSelected.at(0) = inventoryOf(call).Ozmars.back().OzmarsID;
        grantTroops(call, 0, 200);
        // The counts differ by type, so that the rows can be told apart: type 1 gets 13, the
        // archer 10, type 5 gets 9 and type 7 gets 7.
        for (const int type : {1, archer, 5, 7}) grantTroops(call, type, 14 - type);
    });
    tour.game.skip(72h);
    tour.settle();
}

void turnToFirstPage(Tour& tour) {
    while (tour.canTap("Previous page")) tour.tap("Previous page");
}

void openFirstStage(Tour& tour) {
    turnToFirstPage(tour);
    tour.tap("stage1");
}

void visitEmptyScreens(Tour& tour) {
    tour.visit("Reports", "reports-empty");
    tour.visit("History", "history-empty");
    tour.open("Missions", "map");
    // The stage is named after the player's current level, because a late game starts further
    // along than a new one.
    tour.open("stage" + std::to_string(tour.game.get<Player>().GamePlayerData.CurrentLevel), "stage-reached");
    tour.visit("start1", "launch-reached");
    tour.close();
    while (tour.canTap("Next page")) tour.tap("Next page");
    tour.picture("map-last-page");
    tour.close();
}

void visitLaunch(Tour& tour) {
    tour.tap("Missions");
    openFirstStage(tour);
    tour.picture("stage");
    tour.visit("skip0", "skip");
    tour.open("start0", "launch-empty");
    tour.visit("Increase chance", "increase-chance");
    tour.expectError("no-hero", [&] { tour.tap("launch"); });

    tour.tap("start0");
    tour.tap("heroSlot");
    tour.tap("Achilles");
    tour.tap("troopPlus1");
    // The sliders take a share of their range. The picture is taken at this mixed army, and the
    // first slider goes to its end just before the launch.
    tour.drag("troopSlider" + std::to_string(archer), 0.4);
    tour.picture("launch");
    tour.drag("troopSlider0", 1);
    tour.close("launch");
    tour.picture("stage-running");
    tour.close();
    tour.close();
}

/// The General and militia alone.
void sendOut(Tour& tour, int number, int militia) {
    // The first 0 is the same stage index that isWon looks up. Ten troop counts follow, one for
    // each type, with the militia in front.
    tour.game.await(tour.game.get<Missions>().MissionLaunchCode(
        {0, number, {militia, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, std::string(freeHeroId)}));
}

bool isWon(Tour& tour, int number) {
    return tour.game.get<Missions>().missionAt(0, number)->MissionStatus == Missions::COMPLETE;
}

void win(Tour& tour, int number) {
    // The first skip lets a mission that is already under way come to its end. If the mission is
    // still not won, ten militia go out and another 15 minutes pass, as often as it takes. For
    // mission 0 that first skip covers the launch made in visitLaunch.
    for (tour.game.skip(15min); !isWon(tour, number); tour.game.skip(15min)) sendOut(tour, number, 10);
    tour.settle();
}

void launchQuest(Tour& tour) {
    auto& quests = tour.game.get<DailyQuest>();
    tour.game.await(quests.CheckDailyCode());
    // DailyLaunchCode is not told which quest to launch, so the id is set beforehand.
    quests.questId = 1;
    tour.game.await(quests.DailyLaunchCode(std::string(freeHeroId), {10}));
    tour.settle();
}

// Two won missions are needed, as one is claimed alone and the other is left for Claim all. The
// quest is launched last and no time is skipped after it, so the reports also hold something that
// can be finished early.
void visitClaims(Tour& tour) {
    win(tour, 0);
    win(tour, 1);
    launchQuest(tour);
    tour.open("Reports", "reports");
    tour.visit("Finish now", "finish-now");
    tour.open("claim", "result");
    tour.tap("Next stage");
    openFirstStage(tour);
    tour.picture("stage-won");
    tour.close();
    tour.close();
    tour.tap("Reports");
    tour.open("Claim all", "result-of-all");
    tour.close("Home");
}

void visitHistory(Tour& tour) {
    tour.game.skip(1h);
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The claim comes first in the round to clear the result of the attempt before. The
        // attempts go to missions 0, 1, 0, 1, 0, and the result of the fifth stays unclaimed.
        tour.game.send("MissionClaimAll");
        sendOut(tour, attempt % 2, 3);
        tour.game.skip(15min);
    }
    tour.settle();
    tour.open("History", "history");
    tour.tap("Daily quests");
    tour.picture("history-daily");
    tour.close();
}

void visitEvent(Tour& tour) {
    // A mission that was won and never claimed would take the place of the event's.
    tour.game.skip(24h);
    tour.game.send("MissionClaimAll");
    tour.game.await(tour.game.get<Missions>().GetMissions());

    auto& event = tour.game.get<CF_Events>();
    while (!event.isCaptureFlagEvent) {
        tour.game.skip(24h);
        tour.game.await(tour.game.get<EventBonus>().GetEventsBonus());
    }
    // No window is open at the very moment at which one gives way to the next.
    tour.advance(1s);
    tour.tap("Missions");
    turnToFirstPage(tour);
    tour.picture("map-event");
    tour.tap("stage1");
    tour.waitFor("Team A");
    // The points are written into the game's own copy once the stage is showing, so that the
    // picture has a fixed score of 340 to 125.
    for (CfMissionDTO& window : event.missions.Missions) {
        window.PointsA = 340;
        window.PointsB = 125;
    }
    tour.settle();
    tour.picture("stage-event");
    // Which button leads to the launch depends on the event's state: start0 if openMission(1, 1)
    // finds something, start1 otherwise.
    tour.visit(event.openMission(1, 1) ? "start0" : "start1", "launch-event");
    tour.close();
    tour.close();
}

void visitToasts(Tour& tour) {
    auto& missions = tour.game.get<Missions>();
    for (const bool won : {true, false}) {
        missions.addNotification = true;
        missions.resultMission = won;
        missions.missionLevelNotification = 3;
        missions.missionNumberNotification = won ? 1 : 2;
        // These fields describe a single toast, so the game gets a second to pick up the win
        // before the loss overwrites it.
        tour.advance(1s);
    }
    tour.advance(1s);
    tour.picture("toasts");
}

void visit(Tour& tour) {
    visitEmptyScreens(tour);
    raiseArmy(tour);
    visitLaunch(tour);
    visitClaims(tour);
    visitHistory(tour);
    visitEvent(tour);
    visitToasts(tour);
}

void arrangeLateGame(Call& call) {
    constexpr int levelReached = 29;
    // For level 29 the table is asked for 27, and the 12,345 on top puts the honor past that
    // threshold instead of right on it.
    grantHonor(call, levelTables().honorToPass(levelReached - 2) + 12'345);
}

} // namespace

Area missionsArea() {
    return {.name = "missions", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
