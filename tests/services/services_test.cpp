/*
 * Runs the transport, the sign-in session and the account service against a TestGame, whose
 * network can delay, cut off, lose or replace answers and whose clock the tests move themselves.
 * Most session tests follow one path: sign in, let time pass until the access token needs
 * renewing, then check what was sent to the renewal route and that calls still work. The order
 * matters, since a fault has to be set up before the time skip that causes the renewal.
 */
#include "services/authentication.h"
#include "services/hosted_economy.h"
#include "services/transport.h"
#include "services/user_management.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

TEST(Transport, PlainHttpIsForLoopbackOnly) {
    // Https passes for any of these hosts; plain http passes for the loopback names and numbers,
    // with or without a port or path.
    for (const char* address :
         {"https://example.org", "http://127.0.0.1:80/v1", "http://localhost", "http://[::1]:9"}) {
        EXPECT_TRUE(isSafeAddress(address)) << address;
    }
    for (const char* address :
         {"", "http://example.org", "http://127.0.0.1.example.org", "http://localhost:1@example.org"}) {
        EXPECT_FALSE(isSafeAddress(address)) << address;
    }
}

TEST(Functions, TellARefusalFromOtherFailuresAndTimeOut) {
    TestGame game;
    game.signInAsGuest();
    EXPECT_EQ(game.refusalOf("AnalizeData", "foodValue", 7), 404);
    EXPECT_EQ(game.network.lastBody("AnalizeData"), R"({"foodValue":7})");

    // The answer would take an hour, but the wait must end exactly at Transport::timeout on the
    // game's clock. It ends in RequestFailure, not in a status code as the 404 above does.
    game.network.delay("GetCurrentVersion", 1h);
    const Instant start = game.clock.now();
    EXPECT_THROW(game.refusalOf("GetCurrentVersion"), RequestFailure);
    EXPECT_EQ(game.clock.now() - start, Transport::timeout);
    EXPECT_THROW(game.await(game.get<HostedEconomy>().getBalance("828")), RequestFailure);
}

TEST(Authentication, RenewsOnceForAllWhoWaitAndAGuestNeverExpires) {
    TestGame game;
    game.signInAsGuest();
    game.clock.advance(24h * 40);
    // Both calls are started before either is awaited, so they wait for the same renewal. Awaiting
    // the first one here would leave a fresh token for the second and prove nothing about sharing.
    auto first = game.get<Functions>().call("GetCurrentVersion");
    auto second = game.get<Functions>().call("GetEnableLogin");
    EXPECT_EQ(game.await(std::move(first)), "V11.0.0");
    EXPECT_NO_THROW(game.await(std::move(second)));
    EXPECT_EQ(game.network.count("/v1/auth/renew"), 1);
    EXPECT_FALSE(game.get<Authentication>().expired());
}

TEST(Authentication, AnUnreachableServiceDoesNotEndTheSession) {
    TestGame game;
    game.signInAsGuest();
    // A renewal that cannot reach the service must leave the session as it is, so that a later
    // call works once the route is back.
    game.network.disconnect("/v1/auth/renew");
    game.skip(2h);
    EXPECT_FALSE(game.get<Authentication>().expired());
    game.network.restore("/v1/auth/renew");
    EXPECT_EQ(game.send("GetCurrentVersion"), "V11.0.0");
}

TEST(Authentication, ARenewalWhoseAnswerWasLostIsMadeAgainWithTheSameToken) {
    for (const bool wallet : {false, true}) {
        TestGame game;
        wallet ? game.signInWithWallet() : game.signInAsGuest();
        // Marks where the sign-in traffic ends, so the loop at the end looks at later requests
        // alone.
        const std::size_t signIns = game.network.sent.size();
        game.network.loseReply("/v1/auth/renew");
        game.skip(1h);
        // Collects the refresh token of each renewal sent so far, in order.
        const auto renewals = [&] {
            std::vector<std::string> tokens;
            for (const auto& sent : game.network.sent) {
                if (sent.request.url.ends_with("/v1/auth/renew"))
                    tokens.push_back(fromJson<RenewalRequest>(sent.request.body).refreshToken);
            }
            return tokens;
        };
        // The second try sends the token that the first one ended, and the back end answers it as the first.
        ASSERT_EQ(renewals().size(), 2) << wallet;
        EXPECT_EQ(renewals().at(0), renewals().at(1)) << wallet;
        EXPECT_FALSE(game.get<Authentication>().expired()) << wallet;
        EXPECT_EQ(game.send("GetCurrentVersion"), "V11.0.0");
        for (std::size_t at = signIns; at < game.network.sent.size(); ++at) {
            EXPECT_THAT(game.network.sent.at(at).request.url, testing::Not(testing::HasSubstr("sign-in")))
                << "signed in again: " << wallet;
            EXPECT_THAT(game.network.sent.at(at).request.url, testing::Not(testing::HasSubstr("anonymous")))
                << "signed in again: " << wallet;
        }
    }
}

/// A renewal as a back end may answer it that hands out the refresh token at sign-in alone.
struct RenewalOfOldBackEnd {
    std::string playerId;
    std::string accessToken;
    int expiresIn = 0;
};
ORVANTA_RECORD(RenewalOfOldBackEnd, playerId, accessToken, expiresIn)

TEST(Authentication, ARenewalWithoutARefreshTokenKeepsThePreviousOne) {
    TestGame game;
    game.signInAsGuest();
    // Such a back end keeps the first refresh token valid; ours ends it, so the token it last handed out is
    // renewed in its place.
    std::string current;
    // Stands between the game and the back end. The first renewal passes unchanged; its new token
    // is kept in current and cut from the answer. The game then sends its sign-in token again,
    // which is replaced by current before forwarding, and so on for each later renewal.
    game.network.respond("/v1/auth/renew", [&game, &current](HttpRequest request) {
        if (!current.empty()) request.body = toJson(RenewalRequest{current});
        HttpResponse response = game.network.forward(request);
        const auto grant = fromJson<SessionGrant>(response.body);
        current = grant.refreshToken;
        response.body = toJson(RenewalOfOldBackEnd{grant.playerId, grant.accessToken, grant.expiresIn});
        return response;
    });
    for (int renewal = 0; renewal < 3; ++renewal) game.skip(1h);
    EXPECT_EQ(game.network.count("/v1/auth/renew"), 3);
    // An empty token here would mean that the game had overwritten its own with the one the answer
    // lacks.
    EXPECT_NE(fromJson<RenewalRequest>(game.network.lastBody("/v1/auth/renew")).refreshToken, "");
    EXPECT_FALSE(game.get<Authentication>().expired());
    EXPECT_EQ(game.send("GetCurrentVersion"), "V11.0.0");
}

TEST(UserManagement, SendsTheAccountWithTheKeyAndNoTimeLimit) {
    TestGame game;
    game.await(game.get<UserManagement>().registerAccount("a\"b"));
    const HttpRequest& request = game.network.sent.back().request;
    EXPECT_EQ(request.method, "PUT");
    EXPECT_THAT(request.url, testing::EndsWith("/prod/userManagement"));
    // Compared as text, so the space after the colon counts; the quote in the name must arrive
    // escaped.
    EXPECT_EQ(request.body, R"({"Name": "a\"b"})");
    EXPECT_EQ(request.headers.at("X-Orvanta-Key"), game.settings.apiKey);
    // No limit is set on the request itself, so a slow answer is not cut short by one.
    EXPECT_FALSE(request.timeout);
}

} // namespace
} // namespace orvanta
