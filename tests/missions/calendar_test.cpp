/*
 * Moves a simulated clock across days and checks what the change of date brings: calendar rows
 * with their bonuses, the team event, daily quests and the reloads behind them. The game starts at
 * 09:00 UTC on 5 January 2026, so midnight is 15 hours away, and many durations below rest on
 * that. Scripted replies supply calendars with chosen dates; the other tests use the simulated
 * server's own. Most checks read the client's state after time has passed, with no screen opened
 * to refresh it.
 */
#include "backend/collection/items.h"
#include "engine/lookup.h"
#include "missions/battle_pass.h"
#include "missions/cf_events.h"
#include "missions/daily_quest.h"
#include "missions/event_bonus.h"
#include "missions/missions.h"
#include "missions/screens/mission_launch.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using std::chrono::days;

TEST(Calendar, RepeatsAndItsBonusesLastJustAsLongAsItsRows) {
    TestGame game;
    game.signInAsGuest();
    std::vector<int> types;
    // 56 days are two rounds of 28, which the comparison at the end needs.
    for (int day = 0; day < 56; ++day) {
        SCOPED_TRACE(day);
        // The change of day alone has to bring the rows and their bonuses.
        const auto& calendar = game.get<EventBonus>();
        // A negative row means that no event runs today, recorded as type 0.
        const int row = calendar.GetActiveEventIndex(game.clock.now());
        const int type = row < 0 ? 0 : calendar.EventsBonus.TotalEventsData.at(row).typeEvent;
        types.push_back(type);

        const Bonus& bonus = game.get<Bonus>();
        const std::array kinds{Bonus::WoodGenBonus, Bonus::BuildingCostBonus, Bonus::TrainingCostBonus,
                               Bonus::ResearchCostBonus};
        for (int share = 0; share < 4; ++share) {
            // Types 1 to 4 give 20 to the bonus one place lower in the array: type 2 raises
            // BuildingCostBonus and leaves the other three at 0. Type 5 is the team event and
            // gives none.
            const int expected = type == share + 1 ? 20 : 0;
            EXPECT_EQ(bonus.total(kinds[share]), expected);
            EXPECT_EQ(bonus.GameBonusData.EventsBonus.at(share), expected);
        }
        EXPECT_EQ(game.get<CF_Events>().isCaptureFlagEvent, type == 5);
        game.skip(days{1});
    }
    // Makes sure that each type did occur, or the checks in the loop could pass without having met
    // it.
    EXPECT_THAT(types, testing::IsSupersetOf({0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(std::equal(types.begin(), types.begin() + 28, types.begin() + 28));
}

TEST(Calendar, SwitchesTheTeamEventByItsRowsAndDropsUnreadableOnes) {
    TestGame game;
    // Dates are day first. The first row's start lacks its leading zeros, and of the three team
    // rows just the one from 4 to 5 January covers the current day.
    game.network.reply("UpdateEvents", R"({"TotalEventsData":[
        {"typeEvent":1,"startDate":"1/1/2026","endDate":"31/12/2026"},
        {"typeEvent":5,"startDate":"01/03/2026","endDate":"02/03/2026"},
        {"typeEvent":5,"startDate":"04/01/2026","endDate":"05/01/2026"},
        {"typeEvent":5,"startDate":"01/12/2025","endDate":"02/12/2025"}]})");
    game.signInAsGuest();
    const auto& event = game.get<CF_Events>();
    EXPECT_TRUE(event.isCaptureFlagEvent);
    // A position and not a type: the running row is the second of the three team rows.
    EXPECT_EQ(event.currentEventType, 1);
    // The end date itself still belongs to the event, so it ends at the midnight that follows.
    EXPECT_EQ(formatIso(event.endEventDate), "2026-01-06T00:00:00Z");

    // Stops one second short of the end, so the next second shows that the end moment is already
    // outside the event.
    game.skip(event.endEventDate - game.clock.now() - 1s);
    EXPECT_TRUE(event.isCaptureFlagEvent);
    game.advance(1s);
    EXPECT_FALSE(event.isCaptureFlagEvent);
    EXPECT_EQ(event.currentEventType, -1);
}

TEST(Calendar, TheBannerShowsTheFirstRunningRowAndCountsTheTeamEventDown) {
    TestGame game;
    // Both rows run on 5 January and the first one wins. Its tab text is blank, so the banner
    // composes its own; the second row's text is shown as given.
    game.network.reply("UpdateEvents", R"({"TotalEventsData":[
        {"typeEvent":5,"startDate":"05/01/2026","endDate":"05/01/2026","textTab":" "},
        {"typeEvent":9,"startDate":"05/01/2026","endDate":"06/01/2026","textTab":"Fair"}]})");
    game.signInAsGuest();
    auto& calendar = game.get<EventBonus>();
    EXPECT_EQ(calendar.EventText.text(), "Capture Flag | Ends in: <color=#DDC6AB>15:00:00</color> | "
                                         "Your Team: <color=#C8C8C8>Pending</color>");

    for (const auto& [team, text] : {std::pair{"a", "<color=#4DA3FF>Team A</color>"},
                                     {"B", "<color=#FF4D4D>Team B</color>"},
                                     {"C", "<color=#C8C8C8>Pending</color>"}}) {
        // Another player stands first with team A, so the banner has to find the player's own
        // entry. A lower-case team name counts, and an unknown one reads as Pending.
        game.get<CF_Events>().teams.Players = {{"somebody", "A"}, {game.playerId(), team}};
        game.advance(1s);
        EXPECT_THAT(calendar.EventText.text(), testing::EndsWith(text));
    }
    // The three rounds above took one second each from 15:00:00.
    EXPECT_THAT(calendar.EventText.text(), testing::HasSubstr("14:59:57"));
    game.tap(calendar.EventsTab);
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_STAGE);

    game.skip(days{1});
    EXPECT_EQ(calendar.EventText.text(), "Fair");
    // The tab is still shown for an ordinary event but cannot be tapped. Once no row runs, it
    // disappears.
    EXPECT_FALSE(calendar.EventsTab.enabled());
    game.skip(days{1});
    EXPECT_EQ(calendar.EventText.text(), "");
    EXPECT_FALSE(calendar.EventsTab.active());
}

TEST(DayChange, ReloadsTheEventsOnceADayAndWhenTheClockIsPutBackADay) {
    const std::vector<std::string> reloads{"UpdateEvents", "GetTotalMissions", "GetTotalPlayers"};
    TestGame game;
    game.signInAsGuest();
    // Empties the record of requests, lets the time pass and returns just the watched routes in
    // the order sent, so a repeated reload would show as extra entries.
    const auto reloadsDuring = [&](Duration duration) {
        game.network.sent.clear();
        game.advance(duration);
        std::vector<std::string> routes = game.network.routes();
        std::erase_if(routes, [&](const std::string& route) { return indexOf(reloads, route) < 0; });
        return routes;
    };
    EXPECT_THAT(reloadsDuring(15h - 1s), testing::IsEmpty());
    // The slow reply keeps the first reload unfinished for several seconds after midnight, during
    // which no second one may start.
    game.network.delay("UpdateEvents", 7s);
    EXPECT_EQ(reloadsDuring(1min), reloads);

    // A day back is believed: the calendar's day is the game's again.
    game.clock.putCalendarBack(days{1});
    EXPECT_EQ(reloadsDuring(1min), reloads);
    // The day that was put back is reloaded once and then left alone.
    EXPECT_THAT(reloadsDuring(1h), testing::IsEmpty());
}

TEST(TeamEvent, AnEventArmyIsLimitedByTheTroopsInTown) {
    TestGame game;
    game.signInAsGuest();
    // Four troops of type 0 are the whole supply, fewer than the ten asked for below.
    game.arrange([](Call& call) { grantTroops(call, 0, 4); });
    game.skip(days{4});
    // openMission counts missions from 1 and the screen's buttons from 0. If the first is not open
    // the second has to be, which the next line asserts before anything is tapped.
    const int number = game.get<CF_Events>().openMission(1, 1) ? 0 : 1;
    ASSERT_TRUE(game.get<CF_Events>().openMission(1, number + 1));

    auto& missions = game.get<Missions>();
    missions.currentLevelSelected = 0;
    game.tap("MenuActive", "SelectMission");
    game.tap("MissionSelect", "SelectMissionButton", number);
    // The cast assigns just the hero part of the object and leaves its mission data as it was.
    static_cast<HeroSelection&>(missions) = {"0", "General", "Common", 1, 10};
    game.frame();
    game.get<MissionLaunch>().troops[0].sliderTroops.setValue(10);
    game.frame();
    game.tap("MissionLaunch", "startButton");
    // The slider was set to 10, yet 4 are sent. The backslash belongs to the expected text,
    // because the mission travels as JSON inside a JSON string.
    EXPECT_THAT(game.network.lastBody("MissionLaunch"),
                testing::AllOf(testing::HasSubstr("[4,0,"), testing::HasSubstr(R"(isEvent\":true)")));
    EXPECT_EQ(missions.missionDATA.at(number).MissionStatus, Missions::RUNNING);
}

TEST(TeamEvent, PlayersShareTheWindowsAndJoinTheTeamsInTurn) {
    TestWorld world;
    // The world moves on before either client exists, so both sign in on the same later day.
    world.clock.advance(days{4});
    TestGame first{world};
    TestGame second{world};
    first.signInAsGuest();
    second.signInAsGuest();

    const auto& event = second.get<CF_Events>();
    // Teams follow the order of signing in: the first player gets A and the second B.
    EXPECT_EQ(CF_Teams::TryGetTeamPointsAndRank(event.teams, first.playerId()).value().team, "A");
    EXPECT_EQ(CF_Teams::TryGetTeamPointsAndRank(event.teams, second.playerId()).value().team, "B");
    EXPECT_FALSE(event.missions.Missions.empty());
    // Comparing the written form covers all written fields of the missions at once.
    EXPECT_EQ(toJson(event.missions), toJson(first.get<CF_Events>().missions));
}

TEST(DailyQuests, TwoAreDealtEachUtcDayAndAFailedCallKeepsThem) {
    TestGame game;
    game.signInAsGuest();
    auto& quests = game.get<DailyQuest>();
    // An assertion and not an expectation, because the next line reads the second quest.
    ASSERT_EQ(quests.Data.Quests.size(), 2);
    EXPECT_EQ(quests.Data.Quests[1].QuestId, 2);
    const std::string today = toJson(quests.Data);

    // The last second of the UTC day: asking again must bring back the same quests.
    game.skip(15h - 1s);
    game.await(quests.CheckDailyCode());
    EXPECT_EQ(toJson(quests.Data), today);

    game.skip(1s);
    // The day has changed but the reply is empty, so yesterday's quests stay in place until a
    // later call succeeds.
    game.network.reply("CheckDailyQuest", "null");
    game.await(quests.CheckDailyCode());
    EXPECT_EQ(toJson(quests.Data), today);

    game.network.restore("CheckDailyQuest");
    game.await(quests.CheckDailyCode());
    EXPECT_EQ(quests.Data.Quests[0].MissionDay, "2026-01-06");
}

TEST(BattlePassLoad, BringsTwentyFiveUnclaimedTiersOnEachTrack) {
    TestGame game;
    game.signInAsGuest();
    const auto& pass = game.get<BattlePass>();
    // The pattern must match the whole code: lower-case letters, an underscore and one digit from
    // 1 to 5.
    const auto codes =
        testing::AllOf(testing::SizeIs(25), testing::Each(testing::MatchesRegex("[a-z]+_[1-5]")));
    EXPECT_THAT(pass.configBattlePass.value().rewardsStarter, codes);
    EXPECT_THAT(pass.configBattlePass.value().rewardsPremium, codes);
    EXPECT_FALSE(pass.battlePass.value().PremiumPurchased);
    // A vector made from a size alone holds 25 times false, so this checks both the length and
    // that nothing is claimed.
    EXPECT_EQ(pass.battlePass.value().StarterClaimed, std::vector<bool>(25));
}

} // namespace
} // namespace orvanta
