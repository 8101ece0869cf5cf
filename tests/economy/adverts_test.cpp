/*
 * Follows the rewarded adverts from the backend's ladder of fifty steps to the buttons, the
 * rewards table, the popup and the banner. The Videos fixture places the player on a step in the
 * backend's book, has the client load it, then watches or skips a video and looks at both sides.
 * Time is simulated, so video length, cool-down and retries pass only when a test advances the
 * clock. The banner test at the end builds a small scene of its own, because it needs adverts that
 * are not initialized yet.
 */
#include "backend/economy/adverts.h"
#include "backend/tavern/rewards.h"
#include "economy/ads_initializer.h"
#include "economy/banner_ads.h"
#include "economy/rewarded_ads_button.h"
#include "economy/screens/rewards_table.h"
#include "economy/screens/rewared_video_result.h"
#include "services/house_adverts.h"
#include "session/resources.h"
#include "session/utility.h"
#include "support/test_game.h"
#include "tavern/screens/roulette.h"
#include "tavern/screens/roulette_rewards.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(AdvertLadder, IsLoadedFromWhereThePlayerStands) {
    TestGame game;
    game.signInAsGuest();
    EXPECT_EQ(game.get<RewardedAdsButton>().rewards->currentLevel, 1);
    EXPECT_EQ(game.get<RewardedAdsButton>().rewards->nextClaimVideo, game.clock.now());

    game.inspect([](Call& call) {
        call.own<AdvertBook>() = {.step = 7, .nextAdvert = call.now() + 10min, .skips = 2};
    });

    // The reply lists the amounts of all fifty steps wherever the player stands; step 7 changes
    // currentLevel alone. The time is ten minutes after the clock's 09:00.
    EXPECT_EQ(game.send("CheckRewardedVideo"),
              R"({"currentLevel":7,"nextClaimVideo":"2026-01-05T09:10:00Z","quantityReward":[)"
              "150,150,10,100,1,150,3,25,20,1,300,300,20,200,1,300,6,50,40,1,450,450,30,300,1,450,9,75,60,1,"
              R"(600,600,40,400,1,600,12,100,80,1,750,750,50,500,1,750,15,125,100,1],"skippedVideos":2})");
}

TEST(AdvertLadder, HoldsOnlyRewardsThatCanBeGranted) {
    TestGame game;
    game.signInAsGuest();
    for (int step = 1; step <= AdvertRules::MAX_LEVELS; ++step) {
        const RewardsRoulette reward = ladderReward(step);
        // A step may hold nothing, and there is nothing to grant then. Any other step must pass
        // through grantReward without a throw, or a player would get stuck on it.
        if (reward.typeReward == RewardKind::NOTHING) continue;
        EXPECT_NO_THROW(game.inspect([&](Call& call) { grantReward(call, reward, "test"); })) << step;
    }
}

struct Videos : testing::Test {
    Videos() {
        game.signInAsGuest();
        game.tap("MenuActive", "Rewards");
    }

    // Writing the book changes the backend only; CheckRewards then brings the client and its table
    // up to date.
    void standAt(AdvertBook book) {
        game.inspect([&](Call& call) { call.own<AdvertBook>() = book; });
        game.await(adverts.CheckRewards());
    }

    // Advances by exactly the length of the video, so it ends by itself and counts as watched.
    void watch() {
        game.tap("RewardedAdsButton", "LoadAd");
        game.advance(HouseAdverts::videoLength);
    }

    void skip() {
        game.tap("RewardedAdsButton", "skipButton");
        // The confirmation is tapped only if it appears, so the helper also works where the skip
        // button does not bring it up.
        if (adverts.confirmSkip.active()) game.tap("RewardedAdsButton", "confirmSkipButton");
    }

    TestGame game;
    RewardedAdsButton& adverts = game.get<RewardedAdsButton>();
    RewardsTable& table = game.get<RewardsTable>();
    RewaredVideo_Result& popup = game.get<RewaredVideo_Result>();
    HouseAdverts& house = game.get<HouseAdverts>();
};

TEST_F(Videos, OneWatchedToItsEndClimbsOneStepAndStartsTheCoolDown) {
    standAt({.step = 3});
    watch();

    EXPECT_FALSE(house.video.active());
    EXPECT_TRUE(popup.active());
    EXPECT_EQ(popup.imageRewards.picture(), "resource/gold");
    EXPECT_EQ(popup.textRewards.text(), "10");
    // The third step pays 10 gold on top of the 5000 a new guest has.
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, hundredths(5010));
    // The list counts from 0: steps[2] is the third step, now done, steps[3] is the current one
    // with no mark, and steps[4] is still locked.
    EXPECT_TRUE(table.steps[2].confirmComplete.active());
    EXPECT_FALSE(table.steps[3].confirmComplete.active() || table.steps[3].blocked.active());
    EXPECT_TRUE(table.steps[4].blocked.active());
    EXPECT_EQ(table.timeText.text(), "00:05:00");
    EXPECT_EQ(adverts.mainPanelTime.text(), "00:05:00");
    EXPECT_FALSE(table.startAddButton.active());

    popup.close();
    // A claim during the cool-down must change nothing, so the level stays at 4 and no popup
    // opens.
    game.await(adverts.ClaimRewards());
    EXPECT_FALSE(popup.active());
    EXPECT_EQ(adverts.rewards->currentLevel, 4);

    game.skip(5min);
    EXPECT_TRUE(table.startAddButton.active());
    EXPECT_EQ(adverts.mainPanelTime.text(), "");
}

TEST_F(Videos, OneThatIsClosedEarlyOrFailsEarnsNothingAndBringsTheButtonBack) {
    const std::vector<std::function<void()>> endings{
        [&] { game.tap("HouseAdverts", "closeVideo"); },
        [&] { adverts.OnAdFailedToLoad("Rewarded_Android", "NO_FILL", "None left"); },
        [&] { adverts.OnAdShowFailure("Rewarded_Android", "NO_CONNECTION", "Offline"); }};
    for (const auto& end : endings) {
        game.tap("RewardedAdsButton", "LoadAd");
        // Stops one second before the end, so that the ending under test arrives while the video
        // is still running.
        game.advance(HouseAdverts::videoLength - 1s);
        EXPECT_TRUE(house.video.active());
        EXPECT_FALSE(table.startAddButton.active());
        end();
        game.frame();
        EXPECT_TRUE(table.startAddButton.active());
        // The two failures are reported from outside and may leave the video up, so it is closed
        // before the next round.
        game.tap("HouseAdverts", "closeVideo");
    }
    // A completed show of some other advert unit must not earn the reward. The minute that follows
    // gives a wrong claim time to be sent.
    adverts.OnAdShowComplete("Another_Unit", Adverts::ShowState::Completed);
    game.advance(1min);
    EXPECT_EQ(game.network.count("ClaimRewardedVideo"), 0);
}

TEST_F(Videos, ASkipCostsTwiceTheThirdStepAndIsSoldFiveTimes) {
    // The cool-down has an hour left, which does not prevent a skip, and four of the five skips
    // are used up.
    standAt({.step = 11, .nextAdvert = game.clock.now() + 1h, .skips = 4});
    // Gold is counted in hundredths: 1999 is one short of the price of 20, and the 2000 set
    // further down pays it exactly.
    game.setGold(1999);
    skip();
    EXPECT_EQ(adverts.ammountGoldSkip.text(), "Cost: 20");
    EXPECT_EQ(game.errorMenu(), "Increase Chance: Not enought gold");
    EXPECT_EQ(game.refusalOf("SkipRewardedVideo"), Refusal::NotEnoughGold);

    game.setGold(2000);
    const float wood = game.get<Resources>().amount(Resource::WOOD);
    skip();
    EXPECT_EQ(game.gold(), 0);
    // Step 11 pays 300 wood, so a skipped step gives its reward just as a watched one does.
    EXPECT_EQ(game.get<Resources>().amount(Resource::WOOD), wood + 300);
    EXPECT_EQ(table.skipTimes.text(), "5 / 5");

    // There is gold enough for a sixth skip, so the refusal can only come from the limit.
    game.setGold(2000);
    skip();
    EXPECT_EQ(game.errorMenu(), "Max. videos skipped: Skip Videos");
    EXPECT_EQ(game.refusalOf("SkipRewardedVideo"), Refusal::Conflict);
}

TEST_F(Videos, ASpinOpensTheFreeWheelAndOnlyASkippedOneBringsTheBanner) {
    // The watched round comes first, as the skipped one leaves the banner up, and that would spoil
    // the check for a watched video.
    for (const bool skipped : {false, true}) {
        // The fifth step is a spin of the wheel, which takes the place of the reward popup.
        standAt({.step = 5});
        skipped ? skip() : watch();
        EXPECT_TRUE(game.get<FreeRoulette>().active());
        EXPECT_FALSE(popup.active());
        EXPECT_EQ(house.banner.active(), skipped);

        // The wheel turns for a while, so time runs until the result shows.
        game.advanceUntil([&] { return game.get<Roulette_Rewards>().active(); });
        EXPECT_FALSE(game.get<FreeRoulette>().active());
        game.tap("Roulette_Rewards", "close");
    }
    game.tap("BannerAds", "HideBannerAd");
    EXPECT_FALSE(house.banner.active());
    EXPECT_EQ(game.timesLogged("Banner loaded"), 2);
}

TEST_F(Videos, TheLadderEndsAfterItsFiftiethStep) {
    // 51 means that all fifty steps are done, so the table has to cope with a level that has no
    // row of its own.
    standAt({.step = 51});
    EXPECT_TRUE(table.steps[49].confirmComplete.active());
    EXPECT_FALSE(table.skipRewardsButton.active() || table.startAddButton.enabled());
    EXPECT_TRUE(game.send("ClaimRewardedVideo").ends_with(";0"));
    EXPECT_EQ(game.refusalOf("SkipRewardedVideo"), Refusal::Conflict);
}

TEST_F(Videos, AShortReplyIsReportedAndLowersBothFlags) {
    // The reply has fewer parts than the client reads. The error must be shown and the loading
    // flags lowered all the same, or the game would go on as if it were still loading.
    game.network.reply("ClaimRewardedVideo", "{};{};{}");
    watch();
    EXPECT_TRUE(game.errorPanel().starts_with("Exception"));
    EXPECT_FALSE(game.get<Resources>().loadingFlag || game.get<Utility>().isLoadingData);
    EXPECT_EQ(adverts.rewards->currentLevel, 1);
}

TEST_F(Videos, TheChecksumIsThatOfTheBase64Text) {
    for (const auto& [text, checksum] :
         {std::pair{"Orvanta", "3423200368"}, {"Año!", "1849029368"}, {"Ozmars", "1146738393"}, {"", "0"}}) {
        EXPECT_EQ(adverts.generateChecksum(text), checksum) << text;
    }
}

TEST(Banner, IsLoadedAgainFiveSecondsAfterEachErrorAndShownOnlyWhenReady) {
    SimulatedClock clock;
    Scene scene{clock};
    int errors = 0;
    // Adds 1 for each log line that starts with the error text and 0 for any other.
    scene.log().listen([&](const LogLine& line) { errors += line.text.starts_with("Banner Error: "); });
    auto& house = scene.add<HouseAdverts>(scene.root());
    scene.provide<Adverts>(house);
    auto& banner = scene.add<BannerAds>(scene.root());
    const auto pass = [&](std::chrono::seconds time) {
        // The frames run before the clock moves, so a pass of 15 seconds covers the moments 0 to
        // 14.
        for (; time > 0s; --time) {
            scene.frame();
            scene.frame();
            clock.advance(1s);
        }
    };

    pass(15s);
    // The first load fails at once and is repeated after five seconds, so errors fall at 0, 5 and
    // 10 seconds.
    EXPECT_EQ(errors, 3);
    // Nothing is loaded yet, so the request to show the banner has no effect.
    banner.ShowBannerAd();
    EXPECT_FALSE(house.banner.active());

    scene.add<AdsInitializer>(scene.root());
    // Six seconds are enough to include the next try, whichever moment of the five-second wait has
    // been reached.
    pass(6s);
    banner.ShowBannerAd();
    EXPECT_TRUE(house.banner.active());
}

} // namespace
} // namespace orvanta
