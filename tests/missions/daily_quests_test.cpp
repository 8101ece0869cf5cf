/*
 * Plays the two daily quests of a signed-in player through their screens and checks what these
 * show against the replies and the stored state of the game server. The fixture's helpers build on
 * one another: `choose` sets hero and troops, `launch` adds the tap that starts the quest, and
 * `win` repeats launch and finish until the quest is COMPLETE. The tests move the clock
 * themselves, so a quest's end and midnight fall at known moments. Gold is counted in hundredths,
 * so "4 Gold" on a label is 400 in `gold()`.
 */
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/research_rules.h"
#include "collection/d_inventory.h"
#include "collection/screens/inventory_select.h"
#include "missions/daily_quest.h"
#include "missions/screens/daily_mission_launch.h"
#include "missions/screens/daily_mission_rewards.h"
#include "missions/screens/mission_history.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/player.h"
#include "session/utility.h"
#include "support/test_game.h"
#include "tavern/rules.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using std::chrono::days;

// GoogleTest builds a new fixture for each test, so quests, gold and history left by one test do
// not reach the next.
class DailyQuestsTest : public testing::Test {
protected:
    // Ragnar's id is read from the stored inventory, since requests name a hero by id. Without him
    // in it, `ragnar` would keep its defaults and the tests that launch with him would fail later,
    // not here.
    DailyQuestsTest() {
        game.signInWithWallet();
        game.arrange([this](Call& call) {
            grantTroops(call, 0, 2000);
            for (const Heroes& hero : inventoryOf(call).Heroes) {
                if (hero.HeroesInventory == "Ragnar")
                    ragnar = {hero.HeroesID, hero.HeroesInventory, hero.HeroesRarity, 1, 30};
            }
        });
    }

    DailyQuest& quests() { return game.get<DailyQuest>(); }
    // Quest ids start at 1 and the list at 0, so quest 2 is entry 1. `at` throws if a reply
    // brought fewer quests. The result refers into the client's current list, so a test that needs
    // a quest's figures after claiming it takes a copy first.
    DailyQuestDto& quest(int id) { return quests().Data.Quests.at(id - 1); }
    DailyMission_Rewards& popUp() { return game.get<DailyMission_Rewards>(); }
    DailyMissionLaunch& screen(int id) {
        if (id == 1) return game.get<DailyMissionLaunch_1>();
        return game.get<DailyMissionLaunch_2>();
    }

    // Counts from the start of the current day, so the time asked for must still lie ahead: at
    // 22:00:01, `skipTo(23h)` skips 59 minutes and 59 seconds, while `skipTo(22h)` would give a
    // negative skip.
    void skipTo(Duration timeOfDay) {
        game.skip(startOfDay(game.clock.now()) + timeOfDay - game.clock.now());
    }
    void open(int id) { game.tap("MenuActive", id == 1 ? "DailyMission" : "DailyMission_2"); }
    void leave(int id) {
        game.tap(screen(id).name(), "close");
        game.tap("MenuActive", "Close");
    }

    // The order matters: opening a screen sets its troops back to zero, so the slider is moved
    // last, and the frame lets the screen take over the slider's value.
    void choose(int id, const HeroSelection& hero, int militia) {
        open(id);
        game.tap(screen(id).heroSlot);
        // Assigning through the base class replaces just the hero part of `DailyQuest`; the loaded
        // quests and the open quest's id stay as they are.
        static_cast<HeroSelection&>(quests()) = hero;
        game.tap("MenuActive", "Close");
        screen(id).troops[0].sliderTroops.setValue(static_cast<float>(militia));
        game.frame();
    }

    void launch(int id, const HeroSelection& hero, int militia = 30) {
        choose(id, hero, militia);
        game.tap(screen(id).name(), "verifyEndTime");
    }

    // Paying to cut the time does not report the end by itself; the two seconds let the client's
    // countdown notice it and fetch the result.
    void finishAtOnce(int id) {
        game.await(quests().ReduceTimeDailyCode(id));
        game.advance(2s);
    }

    // A lost quest may be launched again, so this loops until one try succeeds. The assertion also
    // ends the loop: if a launch does not start, it returns from this helper, though not from the
    // calling test.
    void win(int id) {
        while (quest(id).State.Status != MissionStatus::COMPLETE) {
            launch(id, general);
            ASSERT_EQ(quest(id).State.Status, MissionStatus::RUNNING);
            finishAtOnce(id);
        }
    }

    void claim(int id, const std::string& day) {
        game.await(quests().DailyClaimCode(id, day));
        game.frame();
    }

    // Sends one militia straight to the server, past the checks of the screen. A result of 0 means
    // the launch was accepted, and then the quest really is running.
    int refusalOfLaunch(int id, const std::string& heroId = "0") {
        return game.refusalOf("LaunchDailyQuest", "input",
                              toJson(DailyQuestLaunchRequest{id, heroId, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    }

    TestGame game;
    const HeroSelection general{"", "General", "Common", 1, 10};
    HeroSelection ragnar;
};

TEST_F(DailyQuestsTest, ALaunchCostsAndPromisesWhatTheScreenShowed) {
    choose(2, general, 3);
    // Chance and price are read before the tap, because a launch that succeeds leaves the screen
    // and returns to the town.
    const float chance = screen(2).currentSuccess;
    const std::int64_t gold = game.gold();
    EXPECT_EQ(screen(2).costText.text(), "4 Gold");
    game.tap("DailyMissionLaunch_2", "verifyEndTime");

    EXPECT_EQ(
        game.network.lastBody("LaunchDailyQuest"),
        R"({"input":"{\"questId\":2,\"heroeID\":\"0\",\"quantityTypeTroops\":[3,0,0,0,0,0,0,0,0,0]}"})");
    EXPECT_EQ(game.gold(), gold - 400);
    EXPECT_GT(chance, 0);
    EXPECT_EQ(quest(2).State.SuccessChancePct, chance);
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::TOWN);
    EXPECT_FALSE(game.get<InventorySelect>().isDaily);
    // Ragnar is free, so this conflict comes from quest 2 already running. In the next line quest
    // 1 is free and the hero is not.
    EXPECT_EQ(refusalOfLaunch(2, ragnar.currentHeroeIdSelected), Refusal::Conflict);
    EXPECT_EQ(refusalOfLaunch(1), Refusal::Conflict) << "the General is away";
    EXPECT_EQ(refusalOfLaunch(3), Refusal::BadRequest);
}

TEST_F(DailyQuestsTest, AFailedCheckSaysWhyAndClearsTheChoice) {
    // A first try at quest 1 costs 2 Gold, so 200 is just enough and 199 is one hundredth short.
    // The accepted case has to stay last: sent launches add up over the loop, and the cases before
    // it expect a count of 0.
    const struct {
        HeroSelection hero;
        int militia;
        std::int64_t gold;
        std::string message;
    } cases[] = {{{}, 5, 200, "Mission: A heroe must be selected"},
                 {general, 0, 200, "Mission: Atleast 1 troop must be selected"},
                 {general, 5, 199, "Gold: Not enought gold"},
                 {general, 5, 200, ""}};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.message);
        game.setGold(check.gold);
        launch(1, check.hero, check.militia);
        EXPECT_EQ(game.errorMenu(), check.message);
        EXPECT_EQ(game.network.count("LaunchDailyQuest"), check.message.empty() ? 1 : 0);
        EXPECT_EQ(quests().currentHeroeNameSelected, "");
        EXPECT_EQ(screen(1).selectedTroopsMission, 0);
        EXPECT_FALSE(game.get<InventorySelect>().isDaily);
        game.tap("ErrorMenu", "close");
    }
}

TEST_F(DailyQuestsTest, OpeningAScreenResetsItsOwnTroopsOnly) {
    for (const int id : {1, 2}) {
        choose(id, general, 4);
        game.tap("MenuActive", "Close");
    }
    // The stock grows while both screens are closed. Showing 2000 + 7 = 2007 afterwards proves
    // that opening a screen reads the stock again.
    game.arrange([](Call& call) { grantTroops(call, 0, 7); });
    for (const int id : {1, 2}) {
        // In the second round this shows that opening screen 1 left the 4 militia of screen 2
        // alone.
        ASSERT_EQ(screen(id).selectedTroopsMissionType[0], 4);
        open(id);
        EXPECT_EQ(quests().questId, id);
        EXPECT_EQ(screen(id).selectedTroopsMissionType, PerTroopType{});
        EXPECT_EQ(screen(id).maxTotalTroopsType[0], 2007);
        EXPECT_EQ(screen(id).currentTotalTroopsType, screen(id).maxTotalTroopsType);
        game.tap("MenuActive", "Close");
    }
}

TEST_F(DailyQuestsTest, APickedHeroResetsTheTroopsOfTheScreenThatWaitsForItOnly) {
    choose(1, general, 4);
    game.tap("MenuActive", "Close");
    choose(2, general, 5);
    // Tapping the slot makes screen 2 the one that waits for a hero. Its 5 militia must go when
    // Ragnar is picked, while the 4 on screen 1 stay.
    game.tap(screen(2).heroSlot);
    game.get<InventorySelect>().heroeSelected(ragnar.currentHeroeNameSelected, ragnar.currentHeroeIdSelected,
                                              ragnar.currentHeroeRaritySelected, "1");
    EXPECT_EQ(quests().currentHeroeNameSelected, "Ragnar");
    EXPECT_EQ(screen(2).selectedTroopsMissionType, PerTroopType{});
    EXPECT_EQ(screen(2).selectedTroopsMission, 0);
    game.frame();
    EXPECT_EQ(screen(2).troops[0].sliderTroops.value(), 0);
    EXPECT_EQ(screen(1).selectedTroopsMissionType[0], 4);
}

TEST_F(DailyQuestsTest, EachQuestIsCountedPricedAndReportedByItsOwnEnd) {
    launch(1, general);
    launch(2, ragnar);
    // The quests last 30 minutes and 2 hours, so after ten minutes 20 minutes and 1:50 remain.
    game.skip(10min);
    for (const auto& [id, shown] : {std::pair{1, "00:20:00"}, {2, "01:50:00"}}) {
        open(id);
        EXPECT_EQ(screen(id).runningText.text(), shown);
        leave(id);
    }

    const std::int64_t gold = game.gold();
    finishAtOnce(1);
    EXPECT_EQ(game.network.lastBody("ReduceTime"), R"({"input":"1"})");
    // Repeating both calls must change nothing: the 19 Gold are charged once, and the finished
    // quest has a single history entry.
    game.send("ReduceTime", "input", "1");
    game.send("FinishedDailyQuest");
    EXPECT_EQ(game.gold(), gold - 1900);
    EXPECT_EQ(quests().dailyHistoryData.Entries.size(), 1);
    EXPECT_EQ(quest(2).State.Status, MissionStatus::RUNNING);

    game.network.sent.clear();
    // While data is loading, the client holds its report back even though the quest has ended.
    // Once loading is over, it must send the report exactly once.
    game.get<Utility>().isLoadingData = true;
    game.skip(quest(2).State.EndTime - game.clock.now());
    EXPECT_EQ(game.network.count("FinishedDailyQuest"), 0);
    game.get<Utility>().isLoadingData = false;
    game.advance(5s);
    EXPECT_EQ(game.network.count("FinishedDailyQuest"), 1);
    EXPECT_EQ(quests().dailyHistoryData.Entries.size(), 2);
}

TEST_F(DailyQuestsTest, ALostQuestCanBeTriedAgainAtAHigherPrice) {
    launch(2, general, 1);
    finishAtOnce(2);
    ASSERT_EQ(quest(2).State.Status, MissionStatus::FAILED);
    EXPECT_EQ(game.refusalOf("ClaimDailyQuest", "input", R"({"questId":2,"missionDay":"2026-01-05"})"),
              Refusal::Conflict);

    choose(2, general, 1);
    EXPECT_FALSE(screen(2).runningPanel.active());
    // The first try at this quest costs 4 Gold, so one defeat has doubled the price.
    EXPECT_EQ(screen(2).costText.text(), "8 Gold");
    const std::int64_t gold = game.gold();
    game.tap("DailyMissionLaunch_2", "verifyEndTime");
    EXPECT_EQ(game.gold(), gold - 800);
    EXPECT_EQ(quest(2).State.IsReducedTime, 0);
}

TEST_F(DailyQuestsTest, BothQuestsCrossMidnightAndNewOnesTakeTheirPlace) {
    win(1);
    open(1);
    EXPECT_EQ(screen(1).runningText.text(), "FINISHED DAILY MISSION!");
    leave(1);
    // Launched at 22:00, the two-hour quest ends exactly at midnight, the latest end that is still
    // accepted.
    skipTo(22h);
    launch(2, ragnar);
    ASSERT_EQ(formatIso(quest(2).State.EndTime), "2026-01-06T00:00:00Z");

    game.skip(3h);
    EXPECT_EQ(quest(2).MissionDay, "2026-01-06");
    EXPECT_EQ(quest(2).State.Status, MissionStatus::STOPPED);
    EXPECT_EQ(quests().dailyHistoryData.Entries.back()->Snapshot.QuestId, 2);
    EXPECT_EQ(refusalOfLaunch(2, ragnar.currentHeroeIdSelected), 0) << "the hero is home again";

    // Yesterday's win is claimed by its own day, so today's quest 1 must stay STOPPED.
    claim(1, "2026-01-05");
    EXPECT_TRUE(popUp().active());
    EXPECT_EQ(quest(1).State.Status, MissionStatus::STOPPED);
}

TEST_F(DailyQuestsTest, AQuestThatWouldOutlastTheDayWaitsForTheNextOne) {
    // One second later than the latest start, the quest would end at 00:00:01. The screen then
    // shows a panel instead of sending the launch, and the server refuses a direct request too.
    skipTo(22h + 1s);
    launch(2, general);
    EXPECT_TRUE(screen(2).endTimePanel.active());
    EXPECT_EQ(game.network.count("LaunchDailyQuest"), 0);
    skipTo(23h);
    EXPECT_EQ(refusalOfLaunch(2), Refusal::Conflict);

    game.network.sent.clear();
    game.advance(2h);
    EXPECT_EQ(game.network.count("CheckDailyQuest"), 1);
    EXPECT_EQ(quest(2).MissionDay, "2026-01-06");
    // The screen is still open with the hero and troops chosen before midnight, so a tap is enough
    // to launch the new day's quest.
    game.tap("DailyMissionLaunch_2", "verifyEndTime");
    EXPECT_FALSE(screen(2).endTimePanel.active());
    EXPECT_EQ(quest(2).State.Status, MissionStatus::RUNNING);
}

/// All that an extra reward can add to, in the order of `DailyRewardType`.
std::vector<double> holdings(TestGame& game) {
    std::vector<double> held;
    game.inspect([&](Call& call) {
        const TotalPlayerDataJson& own = town(call);
        const std::vector<float>& stock = own.Resources.ResourcesValue;
        held = {0,
                static_cast<double>(call.score(seasonBoardId, call.player())),
                stock.at(Resource::IRON),
                stock.at(Resource::WOOD),
                stock.at(Resource::FOOD),
                0,
                static_cast<double>(call.gold()) / 100,
                static_cast<double>(own.Training.TotalTypeTroops.at(0))};
    });
    const auto& items = game.get<DInventory>();
    const std::size_t itemCount = items.TotalDExp.size() + items.TotalDChest.size() +
                                  items.TotalDPowers.size() + items.TotalDToken.size();
    // The Exp slot holds a number of items, not experience points. It is filled last because the
    // items are counted in the client's inventory, not in the stored town.
    held[DailyRewardType::Exp] = static_cast<double>(itemCount);
    return held;
}

TEST_F(DailyQuestsTest, AClaimPaysTheRewardsAndTheExtraOnce) {
    for (int day = 0; day < 12; ++day) {
        open(1);
        leave(1);
        win(1);
        const DailyQuestDto won = quest(1);
        const DailyQuestStats& stats = won.Stats;
        SCOPED_TRACE(toJson(stats));
        std::vector<double> gains{0, 0, 0, 0, 0, 0, 0, 0};
        const auto [type, quantity] = stats.ExtraReward;
        // Exp and the types above Troops arrive as one item whatever their quantity, so a chest of
        // type 9 adds 1 to the Exp slot.
        const bool isItem = type == DailyRewardType::Exp || type > DailyRewardType::Troops;
        gains.at(isItem ? DailyRewardType::Exp : type) = isItem ? 1 : quantity;
        open(1);
        const RewardLabels& shown = screen(1).rewards;
        // Added, not assigned, because the extra may be of the same kind: 20 honor shown and 5
        // extra must give 25.
        gains[DailyRewardType::Honor] += std::stod(shown.RewardHonor.text());
        const std::string goldShown = shown.RewardGold.text();
        gains[DailyRewardType::Gold] += std::stod(goldShown);
        gains[DailyRewardType::Resources_Iron] += std::stod(shown.RewardIron.text());
        gains[DailyRewardType::Resources_Wood] += std::stod(shown.RewardWood.text());
        gains[DailyRewardType::Resources_Food] += std::stod(shown.RewardFood.text());
        leave(1);

        std::vector<double> expected = holdings(game);
        std::ranges::transform(expected, gains, expected.begin(), std::plus{});
        claim(1, won.MissionDay);
        // A label rounded to two decimals can be off by 0.005, which the tolerance just covers.
        EXPECT_THAT(holdings(game), testing::Pointwise(testing::DoubleNear(0.006), expected));
        EXPECT_TRUE(popUp().active());
        EXPECT_EQ(popUp().result.rewards.RewardGold.text(),
                  formatNumber(static_cast<float>(roundHalfEven(stats.Gold, 2))))
            << "the gold before bonuses";
        EXPECT_EQ(quest(1).State.Status, MissionStatus::CLAIMED);
        game.tap("DailyQuest", "closeRewards");
        game.skip(days{1});
    }

    const std::int64_t gold = game.gold();
    claim(1, "2026-01-05");
    EXPECT_EQ(game.gold(), gold);
    EXPECT_FALSE(popUp().active()) << "the last claim's rewards are not new";
}

TEST_F(DailyQuestsTest, AQuestsGoldIsPaidAsShownAndThePopUpShowsItBeforeBonuses) {
    game.arrange([](Call& call) {
        auto& researches = town(call).TotalDataResearch->TotalDataResearch;
        researches.resize(ResearchId::COUNT);
        researches[ResearchId::MISSION_GOLD].currentLevel = 1;
    });
    // Without a bonus, the gold before and after bonuses would be equal, and the comparison of
    // pop-up and screen below could not tell them apart.
    ASSERT_GT(game.get<Bonus>().total(BonusKind::MissionGoldBonus), 0);
    for (int day = 0; day < 3; ++day) {
        open(1);
        const std::string onQuest = screen(1).rewards.RewardGold.text();
        leave(1);
        win(1);
        const DailyQuestDto won = quest(1);
        SCOPED_TRACE(toJson(won.Stats));
        const std::int64_t before = game.gold();
        claim(1, won.MissionDay);
        const auto [extraType, extra] = won.Stats.ExtraReward;
        // The screen's label leaves the extra reward out, so extra gold is taken off before the
        // payment is compared with it.
        const std::int64_t extraGold = extraType == DailyRewardType::Gold ? hundredths(extra) : 0;
        EXPECT_EQ(formatNumber(static_cast<float>(game.gold() - before - extraGold) / 100), onQuest)
            << "paid as shown";
        // The pop-up shows the quest's own figures, under a line that says the bonuses come on top.
        EXPECT_EQ(popUp().result.rewards.RewardGold.text(),
                  formatNumber(static_cast<float>(roundHalfEven(won.Stats.Gold, 2))));
        EXPECT_NE(popUp().result.rewards.RewardGold.text(), onQuest);
        EXPECT_EQ(popUp().result.rewards.RewardHonor.text(), std::to_string(won.Stats.Honor));
        game.tap("DailyQuest", "closeRewards");

        game.tap("MenuActive", "Mission_History");
        game.tap("MissionHistory", "selectPanel", int{MissionHistory::DAILY_PANEL});
        auto& rows = game.get<MissionHistory>().list;
        ASSERT_GE(rows.size(), 1);
        EXPECT_EQ(rows[0].rewards.RewardGold.text(), onQuest) << "and under the reports";
        game.tap("MenuActive", "Close");
        game.skip(days{1});
    }
}

TEST_F(DailyQuestsTest, ThePopUpShowsNoExtraRewardOfAnEarlierClaim) {
    // Types with a picture alternate with types that have none, so anything left over from the
    // claim before would show.
    const struct {
        int type;
        std::string picture;
        std::string text;
    } cases[] = {{9, "chest/1", "3"}, {0, "", ""}, {15, "token/2", "3"}, {16, "", ""}};
    for (const auto& extra : cases) {
        // Doubled braces come out as single ones; the lone pair takes the type.
        game.network.reply("ClaimDailyQuest", fmt::format(R"({{"Quest":{{"Stats":{{"ExtraReward":)"
                                                          R"({{"TypeReward":{},"QuantityReward":3}}}}}}}})",
                                                          extra.type));
        claim(1, "day");
        EXPECT_EQ(popUp().imageRewards.picture(), extra.picture);
        EXPECT_EQ(popUp().textRewards.text(), extra.text);
        game.tap("DailyMission_Rewards", "close");
    }
    EXPECT_EQ(game.network.lastBody("ClaimDailyQuest"),
              R"({"input":"{\"questId\":1,\"missionDay\":\"day\"}"})");
}

TEST_F(DailyQuestsTest, AFullHistoryKeepsRewardsThatAreStillWaiting) {
    win(1);
    // One round takes two days: a day's skip, the quest's 2 hours, then 22 more. At least 33
    // quests end in this test, more than the 30 entries kept, yet the unclaimed win of the first
    // day must still pay.
    for (int day = 0; day < 32; ++day) {
        game.skip(days{1});
        ASSERT_EQ(refusalOfLaunch(2), 0);
        game.skip(2h);
        game.await(quests().CheckDailyHistoryCode());
        game.skip(22h);
    }
    EXPECT_EQ(quests().dailyHistoryData.Entries.size(), 30);
    claim(1, "2026-01-05");
    EXPECT_TRUE(popUp().active());
}

TEST_F(DailyQuestsTest, AMissingQuestIsNeitherDrawnNorLaunched) {
    // The reply holds one quest, whose monster has no picture, and no second quest. Quest 2 is
    // therefore checked through its screen, as `quest(2)` would throw.
    game.network.reply("CheckDailyQuest", R"({"Quests":[{"Stats":{"MonsterId":77}}]})");
    game.await(quests().CheckDailyCode());
    open(1);
    EXPECT_EQ(screen(1).monsterImg.picture(), "");
    leave(1);
    launch(2, general);
    EXPECT_FALSE(screen(2).questShown.active());
    EXPECT_EQ(game.network.count("LaunchDailyQuest"), 0);
    EXPECT_EQ(game.errorPanel(), "");
}

} // namespace
} // namespace orvanta
