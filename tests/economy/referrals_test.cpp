#include "backend/economy/referrals.h"
#include "economy/referral_program.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Referrals, EveryPlayerKeepsACodeOfTheirOwn) {
    TestWorld world;
    TestGame ana{world};
    TestGame ben{world};
    ana.signInAsGuest();
    ben.signInAsGuest();
    const std::string code = ana.get<ReferralProgram>().userReferralCode;
    EXPECT_NE(code, ben.get<ReferralProgram>().userReferralCode);
    ben.inspect([&](Call& call) { EXPECT_EQ(call.shared<ReferralCodeBook>(code).owner, ana.playerId()); });

    ana.restart(72h);
    ana.signInAsGuest();

    EXPECT_EQ(ana.get<ReferralProgram>().dateRegisteredUser, SimulatedClock::epoch);
    EXPECT_EQ(ana.send("GetReferalCode"),
              R"({"code":"200","referral_code":")" + code +
                  R"(","date_register":"2026-01-05T09:00:00Z",)"
                  R"("referral_set":false,"referral_set_code":"","referred_users":null})");
}

TEST(Referrals, TheLoadSendsWhateverIsKnownOfTheAddress) {
    TestGame game;
    const auto sentAtStartUp = [&] {
        game.restart();
        game.signInAsGuest();
        return game.network.lastBody("GetReferalCode");
    };
    EXPECT_EQ(sentAtStartUp(), R"({"currentIp":"127.0.0.1"})");
    const auto lookup = std::ranges::find(game.network.sent, "/address", &FakeNetwork::Sent::route);
    EXPECT_EQ(lookup->request.url, "http://127.0.0.1:1/address?format=text");

    game.network.refuse("/address", 500);
    EXPECT_EQ(sentAtStartUp(), R"({"currentIp":""})");

    game.network.delay("/address", 5s);
    EXPECT_EQ(sentAtStartUp(), R"({"currentIp":null})");
    EXPECT_EQ(game.errorPanel(), "");
}

TEST(Referrals, OnlyAReadableSuccessChangesTheState) {
    TestGame game;
    game.network.reply("GetReferalCode",
                       R"({"status":"OK","code":"200","referral_code":"MINE","referral_set":true,)"
                       R"("referral_set_code":"THEIRS","date_register":"2026-01-05T11:00:00+02:00"})");
    game.signInAsGuest();
    auto& referrals = game.get<ReferralProgram>();

    game.network.reply("GetReferalCode", R"({"code":"404","referral_code":"OTHER"})");
    game.await(referrals.GetReferralCode());
    game.network.reply("GetReferalCode", R"({"code":"200","referral_code":"OTHER","date_register":"soon"})");
    EXPECT_THROW(game.await(referrals.GetReferralCode()), ReadError);

    EXPECT_EQ(referrals.userReferralCode, "MINE");
    EXPECT_EQ(referrals.userReferralSetCode, "THEIRS");
    EXPECT_TRUE(referrals.isReferralSet);
    EXPECT_EQ(referrals.dateRegisteredUser, SimulatedClock::epoch);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

} // namespace
} // namespace orvanta
