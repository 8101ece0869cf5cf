/*
 * Plays the wheels and the dice, collects the daily rewards and fills the ranking boards with
 * other players. Chance is handled by waiting for a result or rolling until one comes up, and the
 * rest is arranged through the back end's books and the clock. The boards are pictured without
 * rivals first, so addRivals may run only in the middle of visitRankings, once the clock has
 * reached a team event.
 */
#include "backend/missions/calendar.h"
#include "backend/missions/capture_flag.h"
#include "backend/missions/honor.h"
#include "backend/tavern/daily_rewards.h"
#include "missions/cf_events.h"
#include "tavern/daily_rewards.h"
#include "tavern/rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

// Expects a wheel that has just been set spinning. Two seconds in it is still turning, and the
// prize is pictured once its text appears, so the paid wheel and the free one can share this.
void finishSpin(Tour& tour, const std::string& name) {
    tour.advance(2s);
    tour.picture(name + "-spinning");
    tour.waitFor("Your reward");
    tour.picture(name + "-prize");
    tour.close("Collect");
}

void visitWheels(Tour& tour) {
    tour.open("Roulette", "stakes");
    for (const std::string stake : {"100", "500", "1000"}) {
        tour.visit(stake + " gold", "wheel-" + stake);
    }
    tour.tap("500 gold");
    tour.tap("spin");
    finishSpin(tour, "wheel");
    tour.picture("wheel-at-rest");
    tour.close();
    tour.close();
}

void visitDice(Tour& tour) {
    tour.open("Dices", "dice-games");
    tour.open("Odd or even", "odd-or-even");
    tour.expectError("no-bet", [&] { tour.tap("Roll"); });
    tour.tap("Odd");
    tour.tap("Even");
    tour.type("bet", "25");
    // A lost roll is simply repeated with the same bet, so the picture always shows a win. The 15
    // seconds give the dice time to come to rest before the text is looked for.
    do {
        tour.tap("Roll");
        tour.advance(15s);
    } while (!tour.sees("You win!"));
    tour.picture("dice-win");
    tour.close("Collect");
    tour.picture("dice-rolled");
    tour.close();

    tour.tap("Exact number");
    tour.type("number", "7");
    tour.picture("exact-number");
    tour.close();
    tour.close();
}

void visitTavern(Tour& tour) {
    tour.open("Tavern", "hub");
    tour.visit("Scores", "scores");
    tour.visit("Tavern ranking", "ranking-empty");
    visitWheels(tour);
    visitDice(tour);
    tour.close();
}

void visitDailyRewards(Tour& tour) {
    tour.open("Daily", "daily-first-day");
    tour.open("Claim", "daily-result");
    tour.close("Collect");
    tour.picture("daily-claimed");

    tour.game.inspect([](Call& call) {
        const Instant today = startOfDay(call.now());
        // The streak is made to start six days ago and to reach up to yesterday, so today counts
        // as its seventh day.
        call.own<StreakBook>() = {today - std::chrono::days{6}, today - std::chrono::days{1}};
    });
    // The book was changed behind the game's back, so the game has to check the rewards again.
    tour.game.await(tour.game.get<DailyRewards>().CheckDailyRewards());
    tour.settle();
    tour.picture("daily-last-day");
    tour.tap("Claim");
    finishSpin(tour, "free-wheel");
    tour.close();
}

/// Other players join, and score on all three boards in the first windows of the running team event.
void addRivals(TestGame& game) {
    constexpr std::array names{
        "Thalia", "Bjorn Ironside", "", "Nefertari", "WWWWWWWWWWWWWWWWWWWW", "Leonidas", "", "Sigrid"};
    for (int number = 0; number < std::ssize(names); ++number) {
        // The rival plays in the same world as the tour's own game. Its TestGame ends with each
        // round, but its town and scores stay in that world.
        TestGame rival{game.world};
        rival.signInAsGuest();
        rival.setGold(hundredths(100'000));
        if (*names[number]) {
            // The color runs from 29 down to 1 for the eight entries, so a ninth would fall below
            // 0. An entry without text skips this and keeps the name and avatar it signed in with.
            rival.send("ChangeNameColor", "newName", fmt::format("{};{}", names[number], 29 - 4 * number));
            rival.send("ChangeAvatar", "avatarID", 2 + 3 * number);
        }
        const auto& windows = rival.get<CF_Events>().missions.Missions;
        rival.inspect([&](Call& call) {
            // The boards are given opposite orders. Number 0 leads in honor with 48,000 against
            // 960 for number 7, but has 0 points in the tavern against 7,350.
            grantHonor(call, 48'000 / (number * number + 1));
            // The flag effort below falls from 340 to 95. The modulo spreads the rivals over the
            // first five windows, so numbers 0 and 5 share one, and at() throws if there are fewer
            // than five.
            call.addScore(tavernBoardId, 150 * number * number);
            scoreFlagEffort(call, {latestFlagEvent(call.now()).startUtc, windows.at(number % 5).MissionId,
                                   340 - 35 * number});
        });
    }
}

void visitRankings(Tour& tour) {
    tour.open("Ranking", "season-alone");
    tour.open("Team event", "event-none");
    tour.visit("Prizes", "event-prizes-none");
    tour.close();

    const Instant moment = tour.game.clock.now();
    // The moment is read once, so both uses in this line agree. The skip ends 13 hours after the
    // event's start, which leaves earlier windows for the rivals to have scored in.
    tour.game.skip(latestFlagEvent(moment + std::chrono::days{7}).startUtc + 13h - moment);
    addRivals(tour.game);
    auto& event = tour.game.get<CF_Events>();
    // The rivals scored through games of their own, so this one has to load the missions and the
    // team points again.
    tour.game.await(event.GetAllEventMissions());
    tour.game.await(event.UpdateCurrentTeamPoints());
    tour.settle();

    tour.open("Ranking", "season");
    tour.visit("Prizes", "season-prizes");
    tour.open("Team event", "event");
    tour.visit("Prizes", "event-prizes");
    // Season leads from the team event back to the season board, and the close after it leaves the
    // ranking.
    tour.close("Season");
    tour.close();

    tour.tap("Tavern");
    tour.open("Tavern ranking", "ranking");
    tour.visit("Prizes", "ranking-prizes");
    tour.close();
    tour.close();
}

void visit(Tour& tour) {
    visitTavern(tour);
    visitDailyRewards(tour);
    visitRankings(tour);
}

void arrangeLateGame(Call& call) {
    // Far above the 7,350 of the best rival, so a late game leads the tavern board.
    call.addScore(tavernBoardId, 1'234'567);
}

} // namespace

Area tavernArea() {
    return {.name = "tavern", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
