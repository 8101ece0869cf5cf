#include "backend/economy/adverts.h"
#include "backend/tavern/rewards.h"
#include "economy/rewarded_ads_button.h"
#include "support/test_game.h"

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
        if (reward.typeReward == RewardKind::NOTHING) continue;
        EXPECT_NO_THROW(game.inspect([&](Call& call) { grantReward(call, reward, "test"); })) << step;
    }
}

} // namespace
} // namespace orvanta
