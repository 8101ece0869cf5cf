#include "backend/secrets.h"
#include "backend/test_backend.h"
#include "backend/transaction.h"
#include "services/chain_protocol.h"

#include <future>

namespace orvanta {
namespace {

using testing::MatchesRegex;
using Accounts = TestBackend;

TEST_F(Accounts, AGuestReturnsByTheirDeviceToken) {
    const SessionGrant first = guest();
    EXPECT_THAT(first.playerName, MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+#[0-9]{4}"));
    EXPECT_NE(guest().playerId, first.playerId);

    clock.advance(24h * 1000);
    const SessionGrant again = guest(first.deviceToken);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_EQ(again.playerName, first.playerName);
    EXPECT_EQ(again.deviceToken, "");
}

TEST_F(Accounts, ADeviceTokenOutlivesTheDatabaseThatIssuedIt) {
    const std::string deviceToken = guest().deviceToken;
    restart();
    const SessionGrant newcomer = guest(deviceToken);
    EXPECT_EQ(newcomer.deviceToken, "");
    EXPECT_EQ(guest(deviceToken).playerId, newcomer.playerId);

    const SessionGrant guessable = guest("1234");
    EXPECT_NE(guessable.deviceToken, "");
    EXPECT_NE(guest("1234").playerId, guessable.playerId);
}

TEST_F(Accounts, SignInNeedsTheRightNameAndPassword) {
    const PlayerId player = signUp("abc.wam").playerId;
    EXPECT_EQ(authenticate("sign-in", toJson(Credentials{"abc.wam", password})).playerId, player);
    guest();

    const std::vector<std::tuple<std::string, Credentials, int>> refused{
        {"sign-in", {"abc.wam", "wrong"}, 401},
        {"sign-in", {"nobody", password}, 401},
        {"sign-in", {"", ""}, 401},
        {"sign-in", {"' OR 1=1 --", password}, 401},
        {"sign-up", {"abc.wam", "other"}, 409},
        {"sign-up", {"", password}, 400},
        {"sign-up", {"a#b", password}, 400},
        {"sign-up", {std::string("a\0b", 3), password}, 400},
        {"sign-up", {"a\u0085b", password}, 400},
        {"sign-up", {"\u202Eevil", password}, 400},
        {"sign-up", {"caf\u00E9", password}, 400},
        {"sign-up", {std::string(gameAccount), password}, 403},
        {"sign-up", {"fresh", ""}, 400}};
    for (const auto& [route, credentials, status] : refused) {
        EXPECT_EQ(send("POST", "/v1/auth/" + route, toJson(credentials)).status, status)
            << route << ' ' << credentials.username;
    }
}

TEST_F(Accounts, APasswordIsCheckedWithoutHoldingUpOtherPlayers) {
    signUp("abc.wam");
    // The same kind of hash, but with costs that make it take a good part of a second to check.
    std::string slowHash = passwordHash(password, false);
    slowHash.replace(slowHash.find("m=65536,t=2"), 11, "m=8192,t=100");
    asMe([&](Call& call) {
        call.transaction().store.run("UPDATE players SET password_hash = ? WHERE id = ?",
                                     {slowHash, me.playerId});
    });
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(passwordMatches("wrong", slowHash));
    const auto checking = std::chrono::steady_clock::now() - started;

    guest();
    const HttpRequest wrongPassword{"POST", "/v1/auth/sign-in", {}, toJson(Credentials{"abc.wam", "wrong"})};
    auto signingIn = std::async(std::launch::async, [&] { return backend->handle(wrongPassword); });
    std::chrono::steady_clock::duration longest{};
    while (signingIn.wait_for(0s) == std::future_status::timeout) {
        const auto before = std::chrono::steady_clock::now();
        ASSERT_EQ(function("GetResources").status, 200);
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
    }
    EXPECT_EQ(signingIn.get().status, 401);
    // Had the check taken the back end's turn, one of these calls would have waited for all of it.
    EXPECT_LT(longest, checking / 2);
}

TEST_F(Accounts, AccessLastsAnHourAndAWalletSessionADay) {
    EXPECT_EQ(signUp("abc").expiresIn, 3600);
    clock.advance(1h - 1ms);
    EXPECT_EQ(function("GetResources").status, 200);
    clock.advance(1ms);
    EXPECT_EQ(function("GetResources").status, 401);

    clock.advance(22h);
    renew();
    EXPECT_EQ(function("GetResources").status, 200);
    clock.advance(1h);
    EXPECT_EQ(send("POST", "/v1/auth/renew", toJson(RenewalRequest{me.refreshToken})).status, 401);

    guest();
    clock.advance(24h * 1000);
    renew();
    EXPECT_EQ(function("GetResources").status, 200);
}

TEST_F(Accounts, ASessionEndsWhenItIsRenewedOrTheDeviceSignsInAgain) {
    const auto refreshTokens = [&] {
        std::int64_t count = 0;
        asMe([&](Call& call) {
            count = call.transaction().store.number(
                "SELECT count(*) FROM tokens WHERE kind = 'refresh' AND player = ?", {me.playerId});
        });
        return count;
    };
    const auto renewalStatus = [&](const std::string& refreshToken) {
        return send("POST", "/v1/auth/renew", toJson(RenewalRequest{refreshToken})).status;
    };

    const SessionGrant first = guest();
    for (int again = 0; again < 5; ++again) guest(first.deviceToken);
    EXPECT_EQ(refreshTokens(), 1);
    EXPECT_EQ(renewalStatus(first.refreshToken), 401);

    const std::string before = me.refreshToken;
    renew();
    EXPECT_NE(me.refreshToken, before);
    EXPECT_EQ(function("GetResources").status, 200);
    EXPECT_EQ(renewalStatus(before), 401);
    EXPECT_EQ(refreshTokens(), 1);

    const std::string wallet = signUp("abc.wam").refreshToken;
    authenticate("sign-in", toJson(Credentials{"abc.wam", password}));
    EXPECT_EQ(renewalStatus(wallet), 401);
    EXPECT_EQ(refreshTokens(), 1);
}

TEST_F(Accounts, ARenewalWhoseAnswerWasLostCanBeMadeAgainForAWhile) {
    const auto renewal = [&](const std::string& refreshToken) {
        return send("POST", "/v1/auth/renew", toJson(RenewalRequest{refreshToken}));
    };
    const auto expectSameGrant = [](const HttpResponse& answer, const SessionGrant& grant) {
        ASSERT_EQ(answer.status, 200) << answer.body;
        const auto again = fromJson<SessionGrant>(answer.body);
        EXPECT_EQ(again.accessToken, grant.accessToken);
        EXPECT_EQ(again.refreshToken, grant.refreshToken);
        EXPECT_EQ(again.playerId, grant.playerId);
        EXPECT_EQ(again.expiresIn, grant.expiresIn);
    };
    signUp("abc");
    const std::string old = me.refreshToken;
    const HttpResponse lost = renewal(old);
    ASSERT_EQ(lost.status, 200);
    const auto grant = fromJson<SessionGrant>(lost.body);
    expectSameGrant(renewal(old), grant);
    expectSameGrant(renewal(old), grant);
    me = grant;
    EXPECT_EQ(function("GetResources").status, 200);
    EXPECT_EQ(renewal(old).status, 401) << "the new token has been used";

    // Unused, the new grant may be asked for during the grace alone.
    const std::string next = me.refreshToken;
    ASSERT_EQ(renewal(next).status, 200);
    clock.advance(60s);
    EXPECT_EQ(renewal(next).status, 401);

    // And only while its new refresh token is good.
    guest();
    const std::string guestToken = me.refreshToken;
    const HttpResponse unheard = renewal(guestToken);
    ASSERT_EQ(unheard.status, 200);
    me = fromJson<SessionGrant>(unheard.body);
    renew();
    EXPECT_EQ(renewal(guestToken).status, 401);
}

TEST_F(Accounts, OnlyAnAccessTokenOpensAPlayersRoutes) {
    const SessionGrant grant = guest();
    const std::int64_t before = gold();
    const std::vector<std::pair<std::string, std::string>> routes{
        {"POST", "/v1/functions/Resources/ChangeAvatar"},
        {"POST", "/v1/functions/Resources/NoSuchThing"},
        {"GET", "/v1/player/name"},
        {"PUT", "/v1/player/name"},
        {"GET", "/v1/economy/configuration"},
        {"GET", "/v1/economy/balances/827"},
        {"POST", "/v1/leaderboards/GlobalRank_1/scores"},
        {"GET", "/v1/leaderboards/GlobalRank_1/scores"},
        {"GET", "/v1/leaderboards/GlobalRank_1/own"},
        {"POST", "/v1/analytics/sessions"}};
    const std::string body = R"({"avatarID":1,"name":"x","score":1,"sessionId":1})";
    for (const std::string& token : {std::string{}, grant.refreshToken, grant.deviceToken, grant.playerId}) {
        me.accessToken = token;
        for (const auto& [method, url] : routes) EXPECT_EQ(send(method, url, body).status, 401) << url;
    }
    EXPECT_EQ(gold(), before);

    me = grant;
    for (const auto& [method, url] : routes) EXPECT_NE(send(method, url, body).status, 401) << url;
}

TEST_F(Accounts, RenamingKeepsTheSuffix) {
    const std::string name = guest().playerName;
    const std::string renamed = R"({"name":"abc)" + name.substr(name.find('#')) + R"("})";
    EXPECT_EQ(send("PUT", "/v1/player/name", R"({"name":"abc"})").body, renamed);
    EXPECT_EQ(send("PUT", "/v1/player/name", R"({"name":"x#1"})").status, 400);
    EXPECT_EQ(send("GET", "/v1/player/name").body, renamed);
}

TEST_F(Accounts, UserManagementChecksItsKeyAndKnowsWhoHasSignedUp) {
    const auto ask = [&](const std::string& key) {
        return backend->handle(
            {"PUT", "/prod/userManagement", {{"x-orvanta-key", key}}, R"({"Name": "abc"})"});
    };
    EXPECT_EQ(ask("another key").status, 403);
    EXPECT_EQ(ask("the key").body, R"({"statusCode":200,"body":"\"created\""})");
    EXPECT_EQ(ask("the key").body, R"({"statusCode":200,"body":"\"created\""})");
    signUp("abc");
    EXPECT_EQ(ask("the key").body, R"({"statusCode":200,"body":"\"already exists\""})");

    options.apiKey = "";
    restart();
    EXPECT_EQ(ask("").status, 403);
}

} // namespace
} // namespace orvanta
