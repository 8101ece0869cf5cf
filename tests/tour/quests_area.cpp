/*
 * Plays the daily quests, the battle pass and the banners of the running events. Quests are
 * launched through the screens and the clock is skipped until they end, while the pass is prepared
 * in the back end and then read again by the game. visitEvents comes last because it moves the
 * clock on by days, which would carry the quests and the pass along.
 */
#include "backend/collection/items.h"
#include "backend/missions/battle_pass.h"
#include "backend/town.h"
#include "missions/battle_pass.h"
#include "missions/cf_events.h"
#include "missions/daily_quest.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

using std::chrono::days;

// Expects the launch screen to be open. Each launch needs this anew, with the first troop slider
// pulled to its end.
void chooseArmy(Tour& tour) {
    tour.tap("heroSlot");
    tour.tap("General");
    tour.drag("troopSlider0", 1);
}

bool won(Tour& tour) {
    return tour.game.get<DailyQuest>().Data.Quests.at(0).State.Status == MissionStatus::COMPLETE;
}

void winFirstQuest(Tour& tour) {
    chooseArmy(tour);
    tour.picture("army");
    tour.close("launch");
    tour.visit("Quest I", "running");
    tour.game.skip(30min);
    // A quest can be lost, so it is launched again with the whole army until its status is
    // COMPLETE. Each try is given 30 minutes before the status is read.
    while (!won(tour)) {
        tour.tap("Quest I");
        chooseArmy(tour);
        tour.close("launch");
        tour.game.skip(30min);
    }
    tour.visit("Quest I", "finished");
}

void visitQuests(Tour& tour) {
    // The quests of the first day were dealt before the player had a level to speak of.
    if (tour.lateGame()) tour.game.skip(days{1});
    tour.game.arrange([](Call& call) { grantTroops(call, 0, 120); });
    tour.open("Quest I", "first");
    winFirstQuest(tour);
    tour.tap("Reports");
    tour.open("claim", "rewards");
    tour.close("Continue");
    tour.close();

    tour.open("Quest II", "second");
    tour.expectError("no-hero", [&] { tour.tap("launch"); });
    // Moves the clock to 23:00 of the game's current day, so at 09:30 it skips 13 hours and 30
    // minutes. By then the launch below comes too late.
    tour.game.skip(startOfDay(tour.game.clock.now()) + 23h - tour.game.clock.now());
    tour.tap("Quest II");
    chooseArmy(tour);
    tour.visit("launch", "too-late");
    tour.tap("Clear army");
    tour.close();
}

void visitPass(Tour& tour) {
    tour.visit("Pass", "pass");
    tour.game.arrange([](Call& call) {
        // The max leaves a late game's higher level alone. The level is set before takeDueCards
        // runs, so that the cards are taken at the new level.
        town(call).User.CurrentLevel = std::max(town(call).User.CurrentLevel, 7);
        takeDueCards(call);
        battlePassOf(call).PremiumPurchased = true;
    });
    // The purchase was written in the back end, so the game has to ask for it before the pass is
    // opened again.
    tour.game.await(tour.game.get<BattlePass>().getBattlePassPremiumStatus());
    tour.tap("Pass");
    tour.tap("claimStarter0");
    tour.tap("claimPremium1");
    tour.picture("pass-claimed");
    tour.close();
}

void visitEvents(Tour& tour) {
    while (!tour.game.get<CF_Events>().isCaptureFlagEvent) tour.game.skip(days{1});
    tour.advance(2s);
    tour.picture("team-event");
    tour.visit("eventBanner", "event-stages");
    tour.game.skip(days{5});
    tour.advance(2s);
    tour.picture("festival");
}

void visit(Tour& tour) {
    visitQuests(tour);
    visitPass(tour);
    visitEvents(tour);
}

void arrangeLateGame(Call& call) {
    // Tier 0 stays unclaimed, because visitPass still has to claim it.
    for (const int tier : {2, 3, 4, 6}) battlePassOf(call).StarterClaimed.at(tier) = true;
}

} // namespace

Area questsArea() {
    return {.name = "quests", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
