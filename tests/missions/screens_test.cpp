/*
 * Plays the mission screens through a simulated game: tests tap controls by screen and name, move
 * the clock, and read back labels, menus and the calls sent. The fixture signs in a guest with a
 * hundred troops of type 0, and its helpers open a stage, pick a hero, set sliders or send a
 * mission out directly. State is shared between screens through Missions, Training, Bonus and
 * DailyQuest, so several tests write there to set up a case instead of playing up to it. Labels
 * follow such edits after a frame or a move of the clock. Replies can be delayed or replaced to
 * show what a screen does while waiting or after a failure.
 */
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/training.h"
#include "collection/screens/inventory_select.h"
#include "missions/cf_events.h"
#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "missions/screens/mission_complete.h"
#include "missions/screens/mission_history.h"
#include "missions/screens/mission_info.h"
#include "missions/screens/mission_launch.h"
#include "missions/screens/mission_select.h"
#include "missions/screens/notifications.h"
#include "missions/screens/stage.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"
#include "session/utility.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The texts come in the order of the children: honor, experience, gold, iron, wood and one more.
std::vector<std::string> textsOf(const RewardLabels& rewards) {
    std::vector<std::string> texts;
    for (const Node* label : rewards.children()) texts.push_back(label->state().text);
    return texts;
}

// Gives each test a fresh game and short names for the screens. The accessors look the screen up
// on each call, and mission numbers count from zero within the first stage.
class MissionScreens : public testing::Test {
protected:
    MissionScreens() {
        game.signInAsGuest();
        game.arrange([](Call& call) { grantTroops(call, 0, 100); });
    }

    /// Plays on in a team event, and gives the number of the first stage's event mission.
    int joinEvent() {
        // A restart ends the session, so the guest has to sign in again before the event's windows
        // can be read.
        game.restart(std::chrono::days{4});
        game.signInAsGuest();
        // Variants count from one and missions from zero: if variant 1 is not open, the event
        // mission is taken to be number 1.
        return game.get<CF_Events>().openMission(1, 1) ? 0 : 1;
    }

    Missions& missions() { return game.get<Missions>(); }
    MissionsData& mission(int number = 0) { return missions().missionDATA.at(number); }
    // Map pages are numbered from one, as in the screen names Stage_1 to Stage_3.
    Stage& page(int panelID) { return game.get<StageMap>().stage.at(panelID - 1); }
    MissionCard& card(int number) { return game.get<MissionSelect>().cards[number]; }
    MissionLaunch& launch() { return game.get<MissionLaunch>(); }
    MissionInfo& panel() { return game.get<MissionInfo>(); }
    ClaimResult& result() { return game.get<Mission_Complete>().result; }
    int menu() { return game.get<MenuActive>().MenuSelected; }

    void openStage() {
        game.tap("MenuActive", "Stage");
        // This box is on page 1, so the helper suits a player whose level opens the map there.
        game.tap(page(1).boxes[0].panelComplete);
    }

    void openLaunch(int number = 0) {
        openStage();
        game.tap("MissionSelect", "SelectMissionButton", number);
    }

    void chooseHero(const std::string& name, const std::string& rarity, int size) {
        // Assigns just the HeroSelection base of Missions, leaving the selected stage and mission
        // alone. The last value is the most troops the hero can lead.
        static_cast<HeroSelection&>(missions()) = {"77", name, rarity, 1, size};
        game.frame();
    }

    Slider& slider(int type) { return launch().troops[type].sliderTroops; }

    // The plus button's hint holds the reason why it will not add another troop.
    std::string plusRefusal(int type) { return launch().troops[type].plusButton.state().hint; }

    void slide(int type, int count) {
        // Goes in as a player's drag would, so the screen may hold the slider below the count
        // asked for.
        slider(type).edit(static_cast<double>(count));
        game.frame();
    }

    void sendOut(int number, int militia = 10) {
        // Launches without the launch screen, so none of that screen's checks or resets take part.
        game.await(missions().MissionLaunchCode({0, number, {militia, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "0"}));
    }

    void win(int number) {
        // A mission can fail even at 90 percent, so it is sent again until won. If it is already
        // won, nothing is sent.
        for (int attempt = 0; attempt < 10 && mission(number).MissionStatus != Missions::COMPLETE;
             ++attempt) {
            sendOut(number);
            // Long enough for either mission of the first stage, which run 7 minutes and 10
            // minutes 30.
            game.skip(15min);
        }
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(mission(number).MissionStatus, Missions::COMPLETE);
    }

    TestGame game;
};

// ---- The map ----

TEST_F(MissionScreens, TheMapOpensAtThePlayersLevelAndNoStageLiesBeyondFifty) {
    const struct {
        // A page holds 18 stages, so level 19 opens the first box of page 2 and level 50 opens 50
        // - 36 = 14 boxes on page 3. Level 60 shows the same as 50.
        int level, page, openBoxes;
    } cases[] = {{1, 1, 1}, {18, 1, 18}, {19, 2, 1}, {50, 3, 14}, {60, 3, 14}};
    for (const auto& expected : cases) {
        game.arrange([&](Call& call) { town(call).User.CurrentLevel = expected.level; });
        game.tap("MenuActive", "Stage");
        ASSERT_TRUE(page(expected.page).active()) << expected.level;
        for (int position = 0; position < Stage::LevelsPerStagePage; ++position) {
            const StageBox& box = page(expected.page).boxes[position];
            EXPECT_EQ(box.panelComplete.active(), position < expected.openBoxes) << expected.level;
            EXPECT_NE(box.panelLock.active(), box.panelComplete.active());
        }
        game.tap("Stage_1", "close");
        game.tap("MenuActive", "Close");
    }

    game.tap("MenuActive", "Stage");
    game.tap("Stage_3", "nextStage");
    // The fifteenth box of page 3 would be stage 51.
    EXPECT_FALSE(page(3).boxes[14].active());
    // ButtonClicked counts from zero, so 50 asks for stage 51 directly, past the hidden box, and
    // must leave the map open.
    game.await(page(3).ButtonClicked(50));
    EXPECT_EQ(menu(), MenuId::MENU_STAGE);

    game.tap("Stage_3", "prevStage");
    // Page 2 starts at stage 19, which makes its fifth box stage 23.
    game.tap(page(2).boxes[4].panelComplete);
    EXPECT_EQ(game.get<MissionSelect>().TitleMissionID.text(), "Stage 23");

    for (const auto& [width, columns] : {std::pair{479, 3}, {480, 6}}) {
        game.display.width = width;
        game.frame();
        EXPECT_EQ(page(2).columns.value(), columns);
    }
}

TEST_F(MissionScreens, FlagsFollowTheEventsWindowsAndAreSyncedEveryMinute) {
    joinEvent();
    // Drops the calls made while signing in, so the counts below begin with the opening of the
    // map.
    game.network.sent.clear();
    game.tap("MenuActive", "Stage");
    for (int position = 0; position < Stage::LevelsPerStagePage; ++position) {
        EXPECT_EQ(page(1).boxes[position].ChildImage_CFEventFlag.active(), position == 0);
    }
    game.advance(59s);
    // This one call comes from opening the map; the next is due a full minute later.
    EXPECT_EQ(game.network.count("GetTotalMissions"), 1);
    game.advance(1s);
    EXPECT_EQ(game.network.count("GetTotalMissions"), 2);

    // The stage waits for fresh windows, and stays shut if the player has left by then.
    game.network.delay("GetTotalMissions", 2s);
    game.tap(page(1).boxes[0].panelComplete);
    EXPECT_EQ(menu(), MenuId::MENU_STAGE);
    game.tap("MenuActive", "Close");
    game.advance(3s);
    EXPECT_EQ(menu(), MenuId::TOWN);

    game.tap("MenuActive", "Stage");
    // Lets the delayed reply arrive first, since it would otherwise overwrite the windows edited
    // next.
    game.advance(3s);
    for (CfMissionDTO& window : game.get<CF_Events>().missions.Missions) window.EndsAtUtc = game.clock.now();
    // One second is too short for another sync, so the flag must go out from the local windows and
    // the clock alone.
    game.advance(1s);
    EXPECT_FALSE(page(1).boxes[0].ChildImage_CFEventFlag.active());
}

// ---- A stage's two missions ----

TEST_F(MissionScreens, EachCardShowsItsOwnMissionAndState) {
    // Sent before the duration bonus is set, so this mission keeps its full 630 seconds.
    sendOut(1);
    mission(0) = {.MissionHonor = 105,
                  .MissionGold = 12.5,
                  .MissionExp = 33,
                  .MissionResourceIron = 0.125,
                  .MissionResourceWood = 0.375,
                  .MissionDuration = 3600,
                  .MissionLevel = 1};
    game.get<Bonus>().GameBonusData.TotalBonus[Bonus::MissionHonorBonus] = 10;
    // The bonus divides the time instead of subtracting from it: 3600 / (1 + 1.00) = 1800 seconds,
    // where taking off 100 percent would leave none.
    game.get<Bonus>().GameBonusData.TotalBonus[Bonus::MissionDurationBonus] = 100;
    openStage();
    game.advance(30s);

    // Honor is cut to a whole number, 105 * 1.1 = 115.5 giving 115, while resources are shown to
    // two decimals.
    EXPECT_THAT(textsOf(card(0).rewards), ElementsAre("115", "33", "12.5", "0.12", "0.38", "0"));
    EXPECT_EQ(card(0).MissionDuration.text(), "00:30:00");
    EXPECT_TRUE(card(0).button.active() && card(0).SkipMission.active() && !card(0).BackgTime.active());
    EXPECT_FALSE(card(1).button.active() || card(1).SkipMission.active() || card(1).ClaimButton.active());
    EXPECT_EQ(card(1).TimeRemaining.text(), "00:10:00");

    const struct {
        int teamA, teamB;
        float share;
    } scores[] = {{0, 0, 0.5}, {30, 10, 0.75}, {-5, 10, 0}, {10, -5, 1}};
    // The bar shows team A's share, 30 / 40 = 0.75. A negative score counts as zero, and no points
    // on either side gives an even half.
    for (const auto& score : scores) {
        card(0).eventMission.SetScores(score.teamA, score.teamB);
        EXPECT_EQ(card(0).eventMission.targetFraction.value(), score.share);
    }
}

TEST_F(MissionScreens, SkippingAndRaisingTheChanceTakeTenGoldAndNotAHundredthLess) {
    openLaunch(1);
    const struct {
        std::string screen, buy, refusal, endpoint;
        // Held by reference, so the loop sees the panel's state after each tap and not a copy from
        // before.
        Panel& offer;
    } purchases[] = {{"MissionSelect", "skipMissionAction", "Skip Mission: Not enough gold", "SkipMission",
                      game.get<MissionSelect>().spendGoldSkip},
                     {"MissionLaunch", "increasedChance", "Increase Chance: Not enought gold",
                      "MissionUpdate", launch().spendGoldChance}};
    const std::string skipped = mission(1).MissionID;
    game.tap("MissionSelect", "showSpendGold", 1);
    game.tap("MissionLaunch", "showIncreaseChance");
    for (const auto& purchase : purchases) {
        // Gold is counted in hundredths here: 999 is 9.99 gold, just short of the price of ten.
        game.setGold(999);
        game.tap(purchase.screen, purchase.buy);
        EXPECT_EQ(game.errorMenu(), purchase.refusal);
        // The refusal comes from the screen itself, before anything is sent, and it also closes
        // the offer.
        EXPECT_EQ(game.network.count(purchase.endpoint), 0);
        EXPECT_FALSE(purchase.offer.active());

        game.setGold(1000);
        game.tap(purchase.screen, purchase.buy);
        EXPECT_EQ(game.gold(), 0);
    }
    // A skip puts another mission in the same place, which shows as a new id.
    EXPECT_NE(mission(1).MissionID, skipped);
    EXPECT_FALSE(launch().increaseChanceButton.active());
    EXPECT_EQ(launch().missionChanceBonus.text(), "10% General mission Chance");
}

TEST_F(MissionScreens, WithNoMissionToShowNothingIsDrawnOrSent) {
    const struct {
        int stage, number, listed;
    } cases[] = {{99, 99, 100}, {50, 0, 100}, {53, 1, 100}, {3, 0, 6}};
    // The list holds two missions a stage, with stages counted from zero: stage 50 begins at index
    // 100 and stage 3 at index 6, each one past the end of its list.
    for (const auto& selection : cases) {
        missions().missionDATA.resize(selection.listed);
        missions().currentLevelSelected = selection.stage;
        missions().currentMissionSelected = selection.number;
        game.tap("MenuActive", "SelectMission");
        EXPECT_FALSE(card(0).active() || card(1).active());
        // Opening the screen may send calls of its own; those below must send none.
        game.network.sent.clear();
        game.tap("MissionSelect", "SelectMissionButton", 0);
        EXPECT_EQ(menu(), MenuId::MENU_SELECT_MISSION);
        game.tap("MissionSelect", "skipMissionAction");
        game.tap("MissionSelect", "claimButton", 0);

        // The card refuses to open the launch, so the menu opens it directly to try its buttons as
        // well.
        game.tap("MenuActive", "Mission_Launch");
        chooseHero("General", "Common", 10);
        slide(0, 1);
        EXPECT_FALSE(launch().missionShown.active());
        game.tap("MissionLaunch", "increasedChance");
        game.tap("MissionLaunch", "startButton");
        EXPECT_THAT(game.network.routes(), testing::IsEmpty());
        EXPECT_EQ(game.errorPanel(), "");
    }
}

// ---- The launch ----

TEST_F(MissionScreens, TheSlidersAreHeldByHeroStockAndChance) {
    // With the monster and difficulty set below, this stock leads to the same army and chance as
    // the Greek case in the rules tests.
    game.get<Training>().GameTrainingData.TotalTypeTroops = {100, 2, 0, 0, 100, 0, 0, 0, 0, 0};
    mission().MissionMonsterID = 0;
    mission().MissionDificult = 12;
    openLaunch();
    slide(0, 5);
    EXPECT_EQ(launch().Selected_Troops_Text.text(), "0 / 0");
    EXPECT_EQ(plusRefusal(0), "Choose a hero first.");

    chooseHero("Achilles", "Rare", 30);
    // Nine are asked for but two are in town, so the slider stops at 2.
    slide(1, 9);
    slide(4, 3);
    EXPECT_EQ(launch().Current_Success_Text.text(), "55.19 %");
    EXPECT_EQ(launch().troopEfficencyBonus.text(), "10 Troop efficency in Greeks troops");
    EXPECT_EQ(launch().troops[4].Troops_Quantity.text(), "97");
    EXPECT_EQ(launch().troops[6].benefitMission_1.picture(), "ui/minus");
    EXPECT_EQ(launch().troops[8].benefitMission_2.state().opacity, 1);

    // Four militia pass 90 once the extras count: the slider leaves those out, the button does not.
    for (int tap = 0; tap < 9; ++tap) game.tap("MissionLaunch", "addTroop", 0);
    EXPECT_EQ(launch().selectedTroopsMissionType[0], 4);
    EXPECT_EQ(plusRefusal(0), "No more troops are needed.");
    EXPECT_EQ(plusRefusal(1), "None of these troops are left in town.");
    slide(0, 0);
    slide(0, 99);
    // The slider gives 5 militia beside the 2 and 3 already chosen.
    EXPECT_EQ(launch().Selected_Troops_Text.text(), "10 / 30");
    EXPECT_EQ(launch().Current_Success_Text.text(), "90 %");

    // A hero who leads fewer troops cuts down the army already chosen.
    chooseHero("General", "Common", 4);
    EXPECT_EQ(launch().Selected_Troops_Text.text(), "4 / 4");
    EXPECT_EQ(plusRefusal(0), "The hero cannot lead more troops.");

    // Closing forgets the army, the hero and the mission together, so nothing carries over to the
    // next launch.
    game.tap("MissionLaunch", "closeButton");
    EXPECT_EQ(launch().selectedTroopsMission, 0);
    EXPECT_EQ(missions().currentHeroeNameSelected, "");
    EXPECT_EQ(missions().currentMissionSelected, Missions::NONE);
}

TEST_F(MissionScreens, ARaisedChanceReachesAHundredAndTheBackEndAgrees) {
    openLaunch();
    game.tap("MissionLaunch", "increasedChance");
    chooseHero("General", "Common", 20);
    slide(0, 20);
    EXPECT_EQ(launch().Current_Success_Text.text(), "100 %");
    // Read before the start, because a successful launch empties the selection.
    const int sent = launch().selectedTroopsMission;

    game.tap("MissionLaunch", "startButton");
    // The input travels as a JSON string inside JSON, hence the escaped quotes.
    EXPECT_THAT(game.network.lastBody("MissionLaunch"), HasSubstr(R"(\"successChance\":100)"));
    // The screen's estimate and the back end's own figure must come out the same, or the player
    // would be shown a chance that is not the one used.
    EXPECT_EQ(mission().SuccessLaunchedMission, 100);
    EXPECT_EQ(mission().HeroeID, "0");
    EXPECT_EQ(game.get<Training>().GameTrainingData.TotalTypeTroops[0], 100 - sent);
    EXPECT_EQ(menu(), MenuId::MENU_SELECT_MISSION);
    EXPECT_EQ(slider(0).value(), 0);
}

TEST_F(MissionScreens, ALaunchNeedsAHeroAndTroopsAndOnlyAFailedCallKeepsThem) {
    // Left over from choosing a hero for a daily quest; it must be cleared on the way through a
    // normal launch.
    game.get<InventorySelect>().isDaily = true;
    openLaunch();
    game.tap("MissionLaunch", "startButton");
    EXPECT_EQ(game.errorMenu(), "Mission: A heroe must be selected");
    EXPECT_FALSE(game.get<InventorySelect>().isDaily);

    openLaunch();
    chooseHero("General", "Common", 10);
    game.tap("MissionLaunch", "startButton");
    EXPECT_EQ(game.errorMenu(), "Mission: Atleast 1 troop must be selected");
    // A refusal by the screen drops the hero as well, so the next attempt begins by choosing one
    // again.
    EXPECT_EQ(missions().currentHeroeNameSelected, "");
    EXPECT_EQ(game.network.count("MissionLaunch"), 0);

    // A null reply stands for a failed call, after which hero and troops are kept: reopening shows
    // 3 / 10 without choosing anything again.
    game.network.reply("MissionLaunch", "null");
    openLaunch();
    chooseHero("General", "Common", 10);
    slide(0, 3);
    game.tap("MissionLaunch", "startButton");
    EXPECT_NE(game.errorPanel(), "");
    openLaunch();
    EXPECT_EQ(launch().Selected_Troops_Text.text(), "3 / 10");
}

TEST_F(MissionScreens, AnEventMissionPaysWhatItsTroopsEarnAndMustFitItsWindow) {
    const int number = joinEvent();
    openLaunch(number);
    EXPECT_TRUE(card(number).eventMission.active());
    EXPECT_FALSE(card(1 - number).eventMission.active());
    // The card shows the rewards for a full hundred points; what is paid depends on the army.
    EXPECT_EQ(card(number).rewards.RewardHonor.text(), "600");
    EXPECT_EQ(launch().Duration_Text.text(), "00:30:00");

    // Its chance is 100 whatever is sent, which must not let an empty army, or one not in town, go.
    chooseHero("General", "Common", 10);
    // The town has no troops of type 1, so the slider stays at zero and the army is empty in spite
    // of its 100 percent.
    slide(1, 5);
    EXPECT_EQ(launch().Current_Success_Text.text(), "100 %");
    game.tap("MissionLaunch", "startButton");
    EXPECT_EQ(game.errorMenu(), "Mission: Atleast 1 troop must be selected");

    openLaunch(number);
    chooseHero("General", "Common", 10);
    slide(0, 10);
    // Taken before the start, which clears the launch screen, to compare with what the claim
    // really pays.
    const std::vector<std::string> promised = textsOf(launch().rewards);
    game.tap("MissionLaunch", "startButton");
    game.skip(30min);
    game.tap("MissionSelect", "claimButton", number);
    EXPECT_EQ(textsOf(result().rewards), promised);
    game.tap("Mission_Complete", "Home");

    // Leaves 1799 seconds of the window, one less than the mission's 1800, so the card already
    // refuses to open the launch.
    game.skip(game.get<CF_Events>().openMission(1, number + 1)->EndsAtUtc - game.clock.now() - 1799s);
    openLaunch(number);
    EXPECT_THAT(game.errorMenu(), testing::StartsWith("CF Event: This mission cannot be started"));
    EXPECT_EQ(menu(), MenuId::MENU_SELECT_MISSION);
    // 1800 / 1.25 = 1440 seconds, which fits into the 1799 left.
    game.get<Bonus>().GameBonusData.TotalBonus[Bonus::MissionDurationBonus] = 25;
    game.tap("MissionSelect", "SelectMissionButton", number);
    EXPECT_EQ(launch().Duration_Text.text(), "00:24:00");

    // The plus button stops at 90 points here too, and the window can run short while the army is chosen.
    chooseHero("General", "Common", 30);
    slide(0, 20);
    EXPECT_EQ(plusRefusal(0), "Drag the slider to add more.");
    game.tap("ErrorMenu", "close");
    // Ten minutes later 1199 seconds are left, too few for 1440, so the start must check the
    // window again and send nothing.
    game.skip(10min);
    game.network.sent.clear();
    game.tap("MissionLaunch", "startButton");
    EXPECT_THAT(game.errorMenu(), testing::StartsWith("CF Event: "));
    EXPECT_EQ(game.network.count("MissionLaunch"), 0);
}

// ---- The missions panel and the result ----

TEST_F(MissionScreens, FinishingAMissionCostsWhatTheOfferShows) {
    sendOut(0);
    game.tap("MenuActive", "Mission");
    ASSERT_EQ(panel().list.size(), 1);
    EXPECT_EQ(panel().list[0].title.text(), "Level: 1 | Mission: 1");
    EXPECT_EQ(panel().list[0].time.text(), "00:07:00");
    EXPECT_FALSE(panel().claimAllButton.active() || panel().list[0].claimButton.active());

    game.tap(panel().list[0].payButton);
    // 420 seconds cost 1 + 6 gold; after a minute 360 seconds cost 1 + 5, so an open offer follows
    // the clock.
    EXPECT_EQ(panel().goldDecrementText.text(), "7");
    game.advance(60s);
    EXPECT_EQ(panel().goldDecrementText.text(), "6");

    game.setGold(599);
    game.tap("MissionInfo", "ReduceTime");
    EXPECT_EQ(game.errorMenu(), "Reduce Time: Not enough gold");
    // Unlike the skip and chance offers, this one stays open after a refusal.
    EXPECT_TRUE(panel().spendGold.active());

    game.setGold(600);
    game.tap("MissionInfo", "ReduceTime");
    EXPECT_EQ(game.gold(), 0);
    // Finishing early still leaves the result to chance, so the mission may be won or lost but no
    // longer running.
    EXPECT_NE(mission().MissionStatus, Missions::RUNNING);
    EXPECT_FALSE(panel().spendGold.active());
}

TEST_F(MissionScreens, EachDailyQuestIsTimedPricedAndClaimedByItself) {
    auto& quests = game.get<DailyQuest>();
    for (DailyQuestDto& quest : quests.Data.Quests) {
        quest.State = {.Status = Missions::RUNNING,
                       .EndTime = game.clock.now() + (quest.QuestId == 1 ? 67s : 1h)};
    }
    // Of these entries only the won one adds a row to the two running quests: a claimed quest and
    // an empty entry are passed over.
    quests.dailyHistoryData.Entries = {
        DailyQuestHistoryEntryDto{
            {.QuestId = 1, .MissionDay = "old", .State = {.Status = Missions::CLAIMED}}},
        std::nullopt,
        DailyQuestHistoryEntryDto{
            {.QuestId = 2, .MissionDay = "eve", .State = {.Status = Missions::COMPLETE}}}};
    game.tap("MenuActive", "Mission");
    ASSERT_EQ(panel().list.size(), 3);
    EXPECT_EQ(panel().list[0].time.text(), "00:01:07");
    EXPECT_EQ(panel().list[1].time.text(), "01:00:00");
    EXPECT_FALSE(panel().claimAllButton.active());

    game.tap(panel().list[0].payButton);
    EXPECT_EQ(panel().goldDecrementText.text(), "2");
    game.tap(panel().list[1].payButton);
    EXPECT_EQ(panel().goldDecrementText.text(), "55");
    // Pays for the quest tapped last, although the first one's offer had been opened before it.
    game.tap("MissionInfo", "ReduceTime");
    EXPECT_EQ(game.network.lastBody("ReduceTime"), R"({"input":"2"})");

    // The reply knows of no running quest, so the won one has moved up.
    ASSERT_EQ(panel().list.size(), 1);
    game.network.reply("ClaimDailyQuest", "{}");
    game.tap(panel().list[0].claimButton);
    // The claim names the day as well as the quest, as a won quest may belong to an earlier day
    // than the current ones.
    EXPECT_THAT(game.network.lastBody("ClaimDailyQuest"),
                HasSubstr(R"(\"questId\":2,\"missionDay\":\"eve\")"));
}

TEST_F(MissionScreens, EveryClaimShowsItsOwnRewardsAndPortraits) {
    win(0);
    win(1);
    game.tap("MenuActive", "Mission");
    game.tap("MissionInfo", "ClaimAllButton");
    // Both missions in one result, 100 + 150 honor. With several missions claimed at once no
    // single hero fits, so no portrait is shown.
    EXPECT_EQ(result().rewards.RewardHonor.text(), "250");
    EXPECT_FALSE(result().HeroeNFT.active() || result().OzmarNFT.active() || panel().activeInHierarchy());
    game.tap("Mission_Complete", "Home");
    EXPECT_EQ(menu(), MenuId::TOWN);

    // The claimed mission can be sent out again, so the same number is won a second time for a
    // single claim.
    win(1);
    game.tap("MenuActive", "Mission");
    ASSERT_EQ(panel().list.size(), 1);
    game.tap(panel().list[0].claimButton);
    EXPECT_EQ(result().rewards.RewardHonor.text(), "150");
    EXPECT_TRUE(result().HeroeNFT.active());
    EXPECT_EQ(result().HeroeImage.picture(), "hero/general");
    for (const auto& [ozmar, picture] : {std::pair{"Odin", ""}, {"Isis", "ozmar/isis"}}) {
        missions().idSelectedOzmarExp = ozmar;
        game.frame();
        EXPECT_EQ(result().OzmarImage.picture(), picture);
        // An empty picture name tests as zero at its first character; an image without a picture
        // is made transparent.
        EXPECT_EQ(result().OzmarImage.state().opacity, *picture ? 1 : 0);
    }
    game.tap("Mission_Complete", "NextStage");
    EXPECT_TRUE(page(1).activeInHierarchy());
}

TEST_F(MissionScreens, AClaimThatFailsOpensNoResultAndLeavesNothingBusy) {
    win(0);
    // Both kinds of claim fail here, and after each the rewards must still be there to claim, with
    // the loading flags down again.
    game.network.reply("MissionClaim", "null");
    game.network.reply("MissionClaimAll", "null");
    openStage();
    game.tap("MissionSelect", "claimButton", 0);
    EXPECT_EQ(menu(), MenuId::MENU_SELECT_MISSION);

    game.tap("MenuActive", "Mission");
    game.tap(panel().list[0].claimButton);
    game.tap("MissionInfo", "ClaimAllButton");
    EXPECT_EQ(menu(), MenuId::MENU_MISSIONS_INFO);
    EXPECT_TRUE(panel().list[0].claimButton.active());
    EXPECT_FALSE(game.get<Resources>().loadingFlag || game.get<Utility>().isLoadingData);
}

TEST_F(MissionScreens, ASecondRunOfTheAccountStopsEveryClaimOfTheFirst) {
    win(0);
    TestGame second{game.world};
    // Sharing the world and the saved preferences makes the guest sign-in find the same account,
    // which the player ids confirm.
    second.preferences = game.preferences;
    second.restart();
    second.signInAsGuest();
    ASSERT_EQ(second.playerId(), game.playerId());

    openStage();
    // Each claim is kept as a function, so its task starts inside the loop, after the calls sent
    // have been cleared.
    const std::function<Task<>()> claims[] = {
        [&] { return game.get<MissionSelect>().claimButton(0); }, [&] { return panel().ClaimButton(0, 0); },
        [&] { return panel().ClaimAllButton(); }, [&] { return panel().ClaimDailyButton(1, "today"); }};
    for (const auto& claim : claims) {
        // Hidden first, so that a pop-up left by the previous claim cannot pass for a new one.
        game.get<SessionPopUp>().hide();
        game.network.sent.clear();
        game.await(claim());
        EXPECT_TRUE(game.get<SessionPopUp>().active());
        // The session check comes first and ends the claim, so no claim call may follow it.
        EXPECT_THAT(game.network.routes(), ElementsAre("VerifyID"));
        EXPECT_FALSE(game.get<Resources>().loadingFlag || game.get<Utility>().isLoadingData);
    }
}

// ---- The history and the toasts ----

TEST_F(MissionScreens, TheHistoryListsTheNewestFirstWithTodaysBonuses) {
    // Won in this order so that mission number 0, shown as Mission: 1, is the newest.
    win(1);
    win(0);
    game.get<Bonus>().GameBonusData.TotalBonus[Bonus::MissionHonorBonus] = 50;
    game.tap("MenuActive", "Mission_History");
    auto& rows = game.get<MissionHistory>().list;
    // Failed attempts are listed too, so there may be more than two rows.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].title.text(), "Level: 1 | Mission: 1");
    // 100 honor with the 50 percent set after the win: rows use the current bonus, not the one
    // from the day.
    EXPECT_EQ(rows[0].rewards.RewardHonor.text(), "150");
    EXPECT_EQ(rows[0].chance.text() + " " + rows[0].result.text(), "90% COMPLETED");

    game.tap("MissionHistory", "selectPanel", int{MissionHistory::DAILY_PANEL});
    EXPECT_TRUE(rows.empty());
    auto& entries = game.get<DailyQuest>().dailyHistoryData.Entries;
    for (int day = 0; day < 70; ++day) {
        entries.push_back(DailyQuestHistoryEntryDto{{.MissionDay = std::to_string(day)}, day % 19, 12.5});
    }
    entries[0].reset();
    game.frame();
    // Entries past the first sixty are left out and the emptied one is skipped, which leaves 59
    // rows with day 59 on top.
    ASSERT_EQ(rows.size(), 59);
    EXPECT_EQ(rows[0].title.text(), "Daily mission day: 59");
    // Day 59 has result code 59 % 19 = 2, a failure; the fourth row is day 56 with code 18, which
    // has no text.
    EXPECT_EQ(rows[0].chance.text() + " " + rows[0].result.text(), "12.5% FAILED");
    EXPECT_EQ(rows[3].result.text(), "");

    missions().HistoryTotalData.reset();
    game.tap("MissionHistory", "selectPanel", int{MissionHistory::NORMAL_PANEL});
    EXPECT_TRUE(rows.empty());
}

TEST_F(MissionScreens, ToastsFadeInTogetherAndLeaveFiveSecondsApart) {
    auto& toasts = game.get<Notifications>().toasts;
    for (const int number : {1, 2}) {
        missions().addNotification = true;
        missions().resultMission = number == 1;
        missions().missionLevelNotification = 7;
        missions().missionNumberNotification = number;
        // The frame turns the notification fields into a toast, so each needs its own frame before
        // the fields are overwritten.
        game.frame();
    }
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_TRUE(toasts[0].success.active() && toasts[1].failed.active() && !toasts[1].success.active());

    game.skip(150ms);
    // Half visible after 150 ms, so fading in takes 300 ms, and the second toast does not wait for
    // the first.
    EXPECT_NEAR(toasts[1].state().opacity, 0.5, 0.001);
    game.skip(4600ms);
    // At 4750 ms the first toast is fading out toward its end at 5 s, while the second is still
    // fully shown.
    EXPECT_NEAR(toasts[0].state().opacity, 0.25, 0.001);
    EXPECT_EQ(toasts[1].state().opacity, 1);
    // This reaches 9999 ms in all, one short of the second toast's end at 10 s.
    game.skip(5249ms);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0].text.text(), "Level: 7 Mission: 2");
    game.skip(1ms);
    EXPECT_TRUE(toasts.empty());
}

} // namespace
} // namespace orvanta
