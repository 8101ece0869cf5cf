/*
 * Runs the mission list of a guest player from launch to claim, mostly through the client's
 * `Missions` object and, where a refusal or raw reply matters, by direct server calls. The
 * fixture's world takes its bonuses from a function that a test can replace at run time. `win`
 * brings a mission to COMPLETE, and `expectPaidAsShown` compares the stored town, gold and score
 * around a claim with the figures meant for the result screen. Stages count from zero in requests
 * but from one in the records and in the report of a mission's end.
 */
#include "backend/chain.h"
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "collection/inventory_rules.h"
#include "missions/cf_events.h"
#include "missions/missions.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/player.h"
#include "support/test_game.h"
#include "tavern/rules.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

// The name under which the server functions take their argument, as in {"missionInputJson":"1;0"}.
constexpr const char* input = "missionInputJson";

class MissionsTest : public testing::Test {
protected:
    MissionsTest() {
        game.signInAsGuest();
        game.arrange([](Call& call) { grantTroops(call, 0, 1000); });
    }

    Missions& missions() { return game.get<Missions>(); }
    // Indexes the flat list. A stage has two missions, so 0 and 1 are both of the first stage.
    const MissionsData& mission(int number = 0) { return missions().missionDATA.at(number); }
    const PlayerData& player() { return game.get<Player>().GamePlayerData; }

    /// The General, with militia only.
    static MissionLaunchData march(int militia, int number = 0) {
        // The 100 is the success chance the request claims and the "0" is the General's id. The
        // server works out its own chance, as the launch test shows.
        return {0, number, {militia, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, "0"};
    }

    void launch(const MissionLaunchData& request) { game.await(missions().MissionLaunchCode(request)); }
    int refusalOfLaunch(const MissionLaunchData& request) {
        return game.refusalOf("MissionLaunch", input, toJson(request));
    }

    /// Tries until the mission is won, which takes one attempt or very few.
    void win(int number = 0) {
        // Fifteen minutes outlast the seven-minute mission, so the General is home before the next
        // attempt. Ten attempts keep a broken launch from looping forever.
        for (int attempt = 0; attempt < 10 && mission(number).MissionStatus != Missions::COMPLETE;
             ++attempt) {
            launch(march(10, number));
            game.skip(15min);
        }
        ASSERT_EQ(mission(number).MissionStatus, Missions::COMPLETE);
    }

    // Returns a copy, so that a state taken before a claim does not change with it.
    TotalPlayerDataJson storedTown() {
        TotalPlayerDataJson copy;
        game.inspect([&](Call& call) { copy = town(call); });
        return copy;
    }

    std::int64_t seasonScore() {
        std::int64_t score = 0;
        game.inspect([&](Call& call) { score = call.score(seasonBoardId, call.player()); });
        return score;
    }

    /// Claims, and expects the player to have gained just what the result screen is given to show.
    void expectPaidAsShown(const std::function<Task<>()>& claim) {
        const TotalPlayerDataJson before = storedTown();
        const std::int64_t gold = game.gold();
        const std::int64_t score = seasonScore();
        game.await(claim());
        const TotalPlayerDataJson after = storedTown();
        const auto gained = [&](int resource) {
            return after.Resources.ResourcesValue[resource] - before.Resources.ResourcesValue[resource];
        };

        const Missions& shown = missions();
        EXPECT_GT(shown.missionComplete_Honor, 0);
        EXPECT_EQ(player().TotalHonor - score, shown.missionComplete_Honor);
        EXPECT_EQ(seasonScore() - score, shown.missionComplete_Honor);
        // Stored gold is whole hundredths while the shown figure may carry a fraction: 1.234 shown
        // is 123.4, and paying 123 is within the half allowed for rounding.
        EXPECT_NEAR(game.gold() - gold, shown.missionComplete_Gold * 100, 0.501);
        EXPECT_EQ(std::stoi(after.FreeHeroe.Exp) - std::stoi(before.FreeHeroe.Exp),
                  shown.missionComplete_Exp);
        EXPECT_NEAR(gained(Resource::IRON), shown.missionComplete_Iron, 0.01);
        EXPECT_NEAR(gained(Resource::WOOD), shown.missionComplete_Wood, 0.01);
        EXPECT_NEAR(gained(Resource::FOOD), shown.missionComplete_Food, 0.01);
        EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_MISSION_COMPLETE);
    }

    Champion hero(const std::string& id) {
        Champion found;
        game.inspect([&](Call& call) { found = findHero(call, id).value(); });
        return found;
    }

    /// Gives the player a collectible and waits out its lock.
    std::string receive(int kind, const std::string& name) {
        std::string id;
        game.arrange([&](Call& call) {
            id = mintAsset(call, {.kind = kind, .name = name, .rarity = "Rare", .owner = accountOf(call)}).id;
        });
        game.skip(72h);
        return id;
    }

    void grantBonuses(std::map<int, int> percents) {
        extraBonuses = [percents](Call&, BonusSheet& sheet) {
            for (const auto& [kind, percent] : percents) sheet.add(kind, percent);
        };
        // The callback is empty, but an arrange also brings the client's player data up to date,
        // so the new bonuses are known there as well.
        game.arrange([](Call&) {});
    }

    Rulebook rulesWithExtraBonuses() {
        Rulebook rules = gameRulebook();
        // The rulebook gets a wrapper that looks up `extraBonuses` at the time of the call. A test
        // can thus swap the function after the world has been built.
        rules.bonusSources.emplace_back([this](Call& call, BonusSheet& sheet) { extraBonuses(call, sheet); });
        return rules;
    }

    // Members are built in this order and destroyed in reverse: the bonus function must exist
    // before the world that may call it, and the world before the game that plays in it.
    std::function<void(Call&, BonusSheet&)> extraBonuses = [](Call&, BonusSheet&) {};
    TestWorld world{1, rulesWithExtraBonuses()};
    TestGame game{world};
};

// Uneven percentages leave fractions, so the paid and the shown figures agree just when both are
// rounded alike. The resource bonus is negative, which covers a reduction too.
const std::map<int, int> rewardBonuses{{Bonus::MissionHonorBonus, 17},
                                       {Bonus::MissionGoldBonus, 33},
                                       {Bonus::MissionExperienceBonus, 25},
                                       {Bonus::ResourceEarningsBonus, -10}};

TEST_F(MissionsTest, TheLoadBringsAHundredMissionsInStageOrderAndTheyAreKept) {
    ASSERT_EQ(missions().missionDATA.size(), 100);
    // The arguments are indexes from zero, the record's stage counts from one: index 49 is stage
    // 50, the last.
    EXPECT_EQ(missions().missionAt(49, 1)->MissionLevel, 50);
    EXPECT_EQ(missions().missionAt(49, 1)->MissionNumber, 1);
    EXPECT_FALSE(missions().missionAt(Missions::NONE, 0));
    EXPECT_FALSE(missions().missionAt(0, Missions::NONE));
    EXPECT_EQ(game.get<Player>().TotalHonorAllLevels[1], 1680);

    const std::string before = toJson(missions().missionDATA);
    game.restart(48h);
    game.signInAsGuest();
    EXPECT_EQ(toJson(missions().missionDATA), before);
}

TEST_F(MissionsTest, ALaunchTakesHeroAndTroopsAndIgnoresTheChanceSent) {
    const int militia = storedTown().Training.TotalTypeTroops[0];
    launch(march(2));

    EXPECT_EQ(game.network.lastBody("MissionLaunch"),
              R"({"missionInputJson":"{\"missionLevel\":0,\"missionNumber\":0,)"
              R"(\"quantityTypeTroops\":[2,0,0,0,0,0,0,0,0,0],\"successChance\":100,\"heroeID\":\"0\",)"
              R"(\"isEvent\":false,\"isReduced\":false}"})");
    // The expected chance is worked out from the two militia that were sent, not from the 100 in
    // the request.
    EXPECT_EQ(mission().SuccessLaunchedMission,
              estimateSuccess(encounterOf(mission()), {"General", "Common", {2}}, {}).chance);
    EXPECT_EQ(storedTown().Training.TotalTypeTroops[0], militia - 2);
    EXPECT_EQ(storedTown().FreeHeroe.Status, "1");
    // The second mission is free, so the conflict comes from the General being away.
    EXPECT_EQ(refusalOfLaunch(march(1, 1)), Refusal::Conflict);
}

TEST_F(MissionsTest, TheCountdownReportsTheEndOnceWithTheStageCountedFromOne) {
    launch(march(10));
    // The mission lasts 420 seconds, so one is left here and nothing may have been reported.
    game.advance(419s);
    EXPECT_EQ(missions().remainingSecMissions[0], 1);
    EXPECT_EQ(game.network.count("MissionFinished"), 0);
    // A report sent too early does not end the mission; the server goes by its own clock.
    EXPECT_EQ(
        fromJson<MissionTotal>(game.send("MissionFinished", input, "1;0")).MissionTotalData[0].MissionStatus,
        Missions::RUNNING);

    game.network.sent.clear();
    // The reply takes three seconds while the countdown goes on. The client must not report again
    // while it waits.
    game.network.delay("MissionFinished", 3s);
    game.advance(10s);
    EXPECT_EQ(game.network.count("MissionFinished"), 1);
    EXPECT_EQ(game.network.lastBody("MissionFinished"), R"({"missionInputJson":"1;0"})");
    EXPECT_NE(mission().MissionStatus, Missions::RUNNING);
    EXPECT_EQ(storedTown().FreeHeroe.Status, "0");
}

TEST_F(MissionsTest, AClaimPaysWhatItShowsAndPaysOnce) {
    grantBonuses(rewardBonuses);
    win();
    // Kept before the claim, because the claim puts a new mission in the same place.
    const std::string claimedId = mission().MissionID;
    expectPaidAsShown([&] { return missions().MissionClaim(0, 0); });
    EXPECT_EQ(missions().idSelectedHeroeExp, "General");
    EXPECT_EQ(missions().idSelectedOzmarExp, "not found");
    EXPECT_EQ(mission().MissionStatus, Missions::STOPPED);
    EXPECT_NE(mission().MissionID, claimedId);

    // Going back to the town first makes the last check meaningful: a second claim that opened the
    // result screen would change the menu.
    game.tap("MenuActive", "Close");
    const std::int64_t gold = game.gold();
    game.await(missions().MissionClaim(0, 0));
    EXPECT_EQ(game.gold(), gold);
    EXPECT_EQ(player().CurrentHonor, 117);
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::TOWN);
}

TEST_F(MissionsTest, AClaimOfAllPaysEveryWaitingMission) {
    grantBonuses(rewardBonuses);
    win(0);
    win(1);
    expectPaidAsShown([&] { return missions().MissionClaimAll(); });
    // The screen gets the sum of both missions. No hero is named, since the figures do not belong
    // to a single mission.
    EXPECT_EQ(missions().missionComplete_Honor, 117 + 175);
    EXPECT_EQ(missions().idSelectedHeroeExp, "not found");
    EXPECT_EQ(game.send("MissionClaimAll"), R"({"honor":0,"gold":0,"exp":0,"iron":0,"wood":0,"food":0})");
}

TEST_F(MissionsTest, ACollectibleHeroLeadsMoreGainsTheExperienceAndRests) {
    const std::string id = receive(AssetKind::Hero, "Keops");
    const int experience = hero(id).experience;
    grantBonuses({{Bonus::MissionDurationBonus, 100}, {Bonus::RestingTimeBonus, 50}});
    // The chance is raised before the launch because the experience checked at the end needs a won
    // mission.
    game.await(missions().MissionUpdate(0, 0, MissionUpdateData::RAISE_CHANCE));
    // The General is refused with 11 militia, so 30 shows that this hero leads more.
    MissionLaunchData request = march(30);
    request.heroeID = id;
    launch(request);
    EXPECT_EQ(hero(id).status, Missions::RUNNING);

    // The duration bonus of 100 percent halves the 420 seconds to 210. The hero then rests for 70:
    // still RESTING at 279 seconds, free at 280.
    game.skip(210s + 69s);
    EXPECT_EQ(hero(id).status, Missions::RESTING);
    game.skip(1s);
    EXPECT_EQ(hero(id).status, Missions::STOPPED);

    game.await(missions().MissionClaim(0, 0));
    EXPECT_EQ(missions().idSelectedHeroeExp, "Keops");
    EXPECT_EQ(hero(id).experience, experience + 30);
}

TEST_F(MissionsTest, AnOzmarThatGainsALevelInTheClaimIsPaidForAsShown) {
    const std::string id = receive(AssetKind::Ozmar, "Zeus");
    game.arrange([&](Call& call) {
        town(call).OzmarsSelected.IDSelected[0] = id;
        const Champion ozmar = findOzmar(call, id).value();
        // Leaves the ozmar one point short of the next level: with a threshold of 500 and 420
        // points, it grants 79 to reach 499. The mission's experience then lifts him during the
        // claim.
        grantExperience(call, id, experienceThresholds()[ozmar.level] - ozmar.experience - 1);
    });
    extraBonuses = [id](Call& call, BonusSheet& sheet) {
        // The gold bonus follows the ozmar's current level, so it changes in the middle of the
        // claim. The amounts paid and shown must still come from the same bonus.
        sheet.add(Bonus::MissionGoldBonus, 100 * findOzmar(call, id)->level);
    };
    win();
    const int bonus = game.get<Bonus>().total(Bonus::MissionGoldBonus);
    expectPaidAsShown([&] { return missions().MissionClaim(0, 0); });
    // Confirms that the level did rise; otherwise the payment check above would prove nothing
    // about it.
    EXPECT_GT(game.get<Bonus>().total(Bonus::MissionGoldBonus), bonus);
    EXPECT_EQ(missions().idSelectedOzmarExp, "Zeus");
}

TEST_F(MissionsTest, LostMissionsAreReplacedAndTheHistoryKeepsTheLastSixty) {
    std::vector<std::string> ids;
    while (ids.size() < 62) {
        const auto launched = fromJson<MissionTotal>(game.send("MissionLaunch", input, toJson(march(1))));
        ids.push_back(launched.MissionTotalData[0].MissionID);
        // The loop moves the clock by just the mission's length, and the claim of all frees its
        // place and the General for the next launch.
        game.clock.advance(7min);
        game.send("MissionClaimAll");
    }
    game.await(missions().GetMissionsHistory());

    const HistoryMissions& history = missions().HistoryTotalData.value();
    // Of 62 missions the last sixty are kept, so the first two are gone and the third comes first.
    EXPECT_EQ(history.Data.front()->MissionID, ids[2]);
    EXPECT_EQ(history.Data.back()->MissionID, ids.back());
    EXPECT_GT(std::ranges::count(history.StatusMission, MissionResult::FAILED), 40);
    EXPECT_GT(std::ranges::count(history.StatusMission, MissionResult::COMPLETED), 0);
}

TEST_F(MissionsTest, GoldBuysChanceASkipAndTimeEachOnce) {
    const std::int64_t gold = game.gold();
    const std::string firstId = mission().MissionID;
    for (int i = 0; i < 2; ++i) game.await(missions().MissionUpdate(0, 0, MissionUpdateData::RAISE_CHANCE));
    // Two raises cost 1000 in total, the price of one, because a repeated raise is not charged.
    // Finishing at once is charged the same way below.
    EXPECT_EQ(gold - game.gold(), 1000);

    game.await(missions().SkipMission(0, 0));
    EXPECT_EQ(gold - game.gold(), 2000);
    EXPECT_NE(mission().MissionID, firstId);

    launch(march(10));
    EXPECT_EQ(mission().SuccessLaunchedMission, 100);
    EXPECT_EQ(game.refusalOf("SkipMission", input, "0;0"), Refusal::Conflict);
    for (int i = 0; i < 2; ++i) game.await(missions().MissionUpdate(0, 0, MissionUpdateData::FINISH_NOW));
    EXPECT_EQ(gold - game.gold(), 2700);
    EXPECT_EQ(mission().MissionStatus, Missions::COMPLETE);
    EXPECT_EQ(game.network.lastBody("MissionUpdate"),
              R"({"missionInputJson":"{\"missionLevel\":0,\"missionNumber\":0,\"typeUpdate\":1}"})");

    // A skip costs 1000, so this is one hundredth too little.
    game.setGold(999);
    EXPECT_EQ(game.refusalOf("SkipMission", input, "0;1"), Refusal::NotEnoughGold);
}

TEST_F(MissionsTest, BadRequestsAreRefusedAndChangeNothing) {
    const std::vector<int> one = march(1).quantityTypeTroops;
    const std::string before = game.send("GetMissions") + toJson(storedTown());
    // The cases include no troops, one more than the General leads, a third mission in a stage
    // with two, a stage index one past the last, an unknown hero, a troop list that is too short
    // and a negative count.
    for (const MissionLaunchData& request :
         std::vector<MissionLaunchData>{march(0),
                                        march(11),
                                        march(1, 2),
                                        {1, 0, one, 50, "0"},
                                        {50, 0, one, 50, "0"},
                                        {0, 0, one, 50, "12345"},
                                        {0, 0, one, 50, "0", true},
                                        {0, 0, {1}, 50, "0"},
                                        {0, 0, {5, -1, 0, 0, 0, 0, 0, 0, 0, 0}, 50, "0"},
                                        {0, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 50, "0"}}) {
        // The exact code is left open, but it must be a refusal in the 400s and not a server
        // error.
        EXPECT_THAT(refusalOfLaunch(request), testing::AllOf(testing::Ge(400), testing::Lt(500)))
            << toJson(request);
    }
    // The text must be two numbers in range. The last one is the smallest 32-bit integer, from
    // which subtracting one would overflow.
    for (const char* text : {"", "0", "0;0;0", "a;b", "-1;0", "0;2", "-2147483648;0"}) {
        EXPECT_EQ(game.refusalOf("SkipMission", input, text), Refusal::BadRequest) << text;
    }
    EXPECT_EQ(game.send("GetMissions") + toJson(storedTown()), before);
}

TEST_F(MissionsTest, ARecordThatCountsItsStageFromZeroIsLoggedAndNotShown) {
    constexpr std::string_view said =
        "missions cannot be placed, the first at index 0 with stage 0 and number 0";
    EXPECT_EQ(game.timesLogged("cannot be placed"), 0);
    MissionTotal fromZero{missions().missionDATA};
    // Turns stages 1 to 50 into 0 to 49, so the first record no longer belongs to a stage that
    // exists.
    for (MissionsData& record : fromZero.MissionTotalData) --record.MissionLevel;
    game.network.reply("UpdateMissions", toJson(fromZero));
    game.await(missions().GetMissions());
    // One line covers the whole list and names the first record that does not fit.
    EXPECT_EQ(game.timesLogged(said), 1);
    EXPECT_FALSE(missions().missionAt(0, 0));
}

TEST_F(MissionsTest, AFailedCallKeepsTheListAndFailsTheOperation) {
    game.network.reply("SkipMission", "null");
    EXPECT_THROW(game.await(missions().SkipMission(0, 0)), ReadError);
    EXPECT_EQ(missions().missionDATA.size(), 100);
}

TEST_F(MissionsTest, HonourRaisesTheLevelUpToFiftyAndNeverLowersIt) {
    // The steps build on one another. From 1 point, 498 more give 499, and the next one reaches
    // 500 and level 2. A loss lowers the points but not the level, and the total stops at zero.
    // The 70 points after that count as 70 within level 4, so this figure is not the total minus
    // the level's start.
    const struct {
        int granted, level, sinceLevel, total;
    } steps[] = {{498, 1, 498, 499}, // The ranking starts everyone at one point.
                 {1, 2, 0, 500},     {3350, 4, 10, 3850},
                 {-4, 4, 6, 3846},   {-9999, 4, 0, 0},
                 {70, 4, 70, 70},    {8'999'930, 50, 9'000'000 - levelTables().honorToPass(48), 9'000'000}};
    for (const auto& step : steps) {
        game.arrange([&](Call& call) { grantHonor(call, step.granted); });
        EXPECT_EQ(std::tuple(player().CurrentLevel, player().CurrentHonor, player().TotalHonor),
                  std::tuple(step.level, step.sinceLevel, step.total));
        EXPECT_EQ(seasonScore(), step.total);
    }
}

TEST_F(MissionsTest, AnEventMissionMustFitItsWindowAndScoresForTheTeam) {
    game.restart(std::chrono::days{4});
    game.signInAsGuest();
    grantBonuses(rewardBonuses);
    auto& event = game.get<CF_Events>();
    // Event missions count from one here, the mission list from zero, hence the `number + 1` in
    // the calls below.
    const int number = event.openMission(1, 1) ? 0 : 1;
    ASSERT_TRUE(event.openMission(1, number + 1));
    const CfMissionDTO window = *event.openMission(1, number + 1);
    MissionLaunchData request = march(10, number);
    request.isEvent = true;

    // Worked out before the launch, because the claim replaces the mission it is based on.
    const float points =
        estimateSuccess(encounterOf(mission(number)), {"General", "Common", {10}}, {}).points;
    launch(request);
    game.skip(30min);
    expectPaidAsShown([&] { return missions().MissionClaim(0, number); });
    // What the card shows, times the army's points, as the launch screen showed it.
    const MissionRewards card = eventRewards(0, game.get<Bonus>().GameBonusData);
    const auto share = [&](auto reward) {
        // The product is cut to a whole number first and then divided as an integer: 250.5 points
        // of a reward of 33 are 8266.5, then 8266, then 82.
        return static_cast<int>(points * static_cast<float>(reward)) / 100;
    };
    EXPECT_EQ(missions().missionComplete_Honor, share(card.honor));
    EXPECT_EQ(missions().missionComplete_Exp, share(card.exp));
    EXPECT_FLOAT_EQ(missions().missionComplete_Gold, static_cast<float>(share(card.gold)));

    game.await(event.GetAllEventMissions());
    game.await(event.UpdateCurrentTeamPoints());
    EXPECT_EQ(event.openMission(1, number + 1)->PointsA, static_cast<int>(points));
    EXPECT_EQ(CF_Teams::TryGetTeamPointsAndRank(event.teams, game.playerId())->points,
              static_cast<int>(points));

    // An event mission takes 30 minutes, or 1800 seconds. With 1799 left in the window it can no
    // longer finish in time.
    game.skip(window.EndsAtUtc - game.clock.now() - 1799s);
    EXPECT_EQ(refusalOfLaunch(request), Refusal::Conflict);
}

} // namespace
} // namespace orvanta
