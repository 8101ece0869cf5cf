/*
 * Signs players up and in, renews their sessions and renames them through the back end's HTTP
 * routes, then checks statuses, headers and grants. The fixture's `me` holds the grant of the
 * current player. guest, signUp and renew replace it, so their order decides whom a later
 * function, gold or asMe call speaks for. Expiry, slow-downs and the pace of newcomers are tested
 * by moving the fixture's clock, while the password queue is tested with real threads and hashes
 * made slow on purpose. Two tests call the queue directly, with moments they choose themselves.
 */
#include "backend/balance.h"
#include "backend/password_queue.h"
#include "backend/secrets.h"
#include "backend/test_backend.h"
#include "backend/transaction.h"
#include "services/chain_protocol.h"

#include <fmt/core.h>

#include <future>
#include <thread>

namespace orvanta {
namespace {

using testing::MatchesRegex;
using Accounts = TestBackend;

TEST_F(Accounts, AGuestReturnsByTheirDeviceToken) {
    const SessionGrant first = guest();
    EXPECT_THAT(first.playerName, MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+#[0-9]{4}"));
    // Without a token guest makes another player, so from here `me` is no longer the first one.
    EXPECT_NE(guest().playerId, first.playerId);

    // A thousand days go by, far longer than an access token lasts, and the device token still
    // finds its player.
    clock.advance(24h * 1000);
    const SessionGrant again = guest(first.deviceToken);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_EQ(again.playerName, first.playerName);
    EXPECT_EQ(again.deviceToken, "");
}

// The restarted back end has not issued this token, yet it ties the token to a new player, and the
// second use finds that same player. A short text such as "1234" is not taken up that way: using
// it twice gives two different players, so nobody can share an account by picking the same easy
// token.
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

    // An unknown name is refused with the same 401 as a wrong password, so the status does not
    // tell which names exist. For sign-up, a taken name gives 409, an unfit name or password 400
    // and the game's own account 403. The name with a NUL is built with its length of 3, because
    // the literal alone would end at "a". U+0085 is a control character and U+202E turns the
    // direction of the text after it.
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

// The slow check is first timed alone. Then it runs as a sign-in on another thread while this one
// keeps making calls, and the longest of those calls is compared with the time measured alone.
TEST_F(Accounts, APasswordIsCheckedWithoutHoldingUpOtherPlayers) {
    signUp("abc.wam");
    // The same kind of hash, but with costs that make it take a good part of a second to check.
    std::string slowHash = passwordHash(password, false);
    // The 11 characters of "m=65536,t=2" are exchanged inside the encoded hash. If the default
    // costs change, find gives npos and replace throws std::out_of_range, so the test stops here
    // instead of going on with a fast hash.
    slowHash.replace(slowHash.find("m=65536,t=2"), 11, "m=8192,t=100");
    // The row is chosen by `me`, so this must come after signUp and before the guest call below.
    asMe([&](Call& call) {
        call.transaction().store.run("UPDATE players SET password_hash = ? WHERE id = ?",
                                     {slowHash, me.playerId});
    });
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(passwordMatches("wrong", slowHash));
    const auto checking = std::chrono::steady_clock::now() - started;

    // The calls in the loop are now made by a player other than the one who is signing in.
    guest();
    const HttpRequest wrongPassword{"POST", "/v1/auth/sign-in", {}, toJson(Credentials{"abc.wam", "wrong"})};
    // The lambda holds references to the backend and the request. Both outlive it even when an
    // ASSERT leaves the test early, because the future of std::async waits for its thread when it
    // is destroyed.
    auto signingIn = std::async(std::launch::async, [&] { return backend->handle(wrongPassword); });
    std::chrono::steady_clock::duration longest{};
    // A wait of zero only asks whether the sign-in is done, so nearly all the time of this loop
    // goes into the calls being measured.
    while (signingIn.wait_for(0s) == std::future_status::timeout) {
        const auto before = std::chrono::steady_clock::now();
        ASSERT_EQ(function("GetResources").status, 200);
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
    }
    EXPECT_EQ(signingIn.get().status, 401);
    // Had the check taken the back end's turn, one of these calls would have waited for all of it.
    EXPECT_LT(longest, checking / 2);
}

/// Accounts whose passwords take a while to check, so that their sign-ins wait in the queue together.
class PasswordQueue : public TestBackend {
protected:
    // signUp makes the new account `me`, and the update then swaps the hash of that very account.
    void signUpSlowly(const std::string& name) {
        signUp(name);
        // Made once and shared by every name, since hashing is costly and no test needs one of
        // these accounts to get in.
        static const std::string slowHash = [&] {
            // It no longer matches any password.
            std::string hash = passwordHash(password, false);
            return hash.replace(hash.find("m=65536,t=2"), 11, "m=8192,t=100");
        }();
        asMe([&](Call& call) {
            call.transaction().store.run("UPDATE players SET password_hash = ? WHERE id = ?",
                                         {slowHash, me.playerId});
        });
    }

    // Goes straight to the backend and leaves `me` as it was, so several threads may run it at the
    // same time.
    HttpResponse signIn(const std::string& name, const std::string& with) {
        return backend->handle({"POST", "/v1/auth/sign-in", {}, toJson(Credentials{name, with})});
    }

    std::future<HttpResponse> signInLater(const std::string& name) {
        // The name is copied into the lambda, because callers pass the temporary result of
        // fmt::format, which may be gone before the thread reads it.
        return std::async(std::launch::async, [this, name] { return signIn(name, "wrong"); });
    }

    /// Tries the name until the tries under way are done, and gives how many of all were turned away, each
    /// with when to try again. The first try may come before the others have taken their places.
    int turnedAway(const std::string& name, std::vector<std::future<HttpResponse>>& others) {
        std::vector<HttpResponse> answers;
        // True while at least one of the tries is unfinished.
        const auto underWay = [&] {
            return std::ranges::any_of(
                others, [](auto& one) { return one.wait_for(0s) != std::future_status::ready; });
        };
        while (underWay()) {
            answers.push_back(signIn(name, password));
            // The pause keeps the number of collected answers small during a long check.
            std::this_thread::sleep_for(1ms);
        }
        // The others count too: if the try made here took the place first, it is one of them that
        // was turned away. get empties each future, so the vector cannot be polled again
        // afterwards.
        for (auto& other : others) answers.push_back(other.get());
        int busy = 0;
        for (const HttpResponse& answer : answers) {
            // Other statuses are left to the caller, as a try that got its place may well end with
            // 401.
            if (answer.status != 503) continue;
            ++busy;
            EXPECT_EQ(answer.headers.at("Retry-After"), "2");
            EXPECT_EQ(fromJson<ErrorMessage>(answer.body).code, 503);
        }
        return busy;
    }
};

// With P places, the slow names run from n0 to n(P-1), and the name after them keeps its ordinary
// hash so that it can still sign in. First two tries meet on one name while other places are free.
// Then the slow names fill every place, and a name with no try of its own is turned away until
// they are done.
TEST_F(PasswordQueue, EachNameHasOnePlaceAndTheQueueAFew) {
    for (int name = 0; name < balance::session::passwordPlaces; ++name)
        signUpSlowly(fmt::format("n{}", name));
    const std::string last = fmt::format("n{}", balance::session::passwordPlaces);
    signUp(last);

    std::vector<std::future<HttpResponse>> first;
    first.push_back(signInLater("n0"));
    EXPECT_GT(turnedAway("n0", first), 0) << "a second try on a name waits for none";

    std::vector<std::future<HttpResponse>> full;
    for (int name = 0; name < balance::session::passwordPlaces; ++name)
        full.push_back(signInLater(fmt::format("n{}", name)));
    EXPECT_GT(turnedAway(last, full), 0) << "the queue has room for so many names";
    EXPECT_EQ(signIn(last, password).status, 200);
}

TEST_F(PasswordQueue, ANameThatNoAccountHasOrASignUpPastTheBoundTakesNoPlace) {
    for (int name = 0; name < balance::session::passwordPlaces; ++name)
        signUpSlowly(fmt::format("n{}", name));
    // Uses up the allowance for new players. The clock stands still, so it does not fill again and
    // each sign-up below meets 429.
    while (send("POST", "/v1/auth/anonymous", "{}").ok()) {
    }
    std::vector<std::future<HttpResponse>> full;
    for (int name = 0; name < balance::session::passwordPlaces; ++name)
        full.push_back(signInLater(fmt::format("n{}", name)));
    int unknown = 0;
    // Goes on while the sign-in started last is unfinished, with a cap of 1000 rounds. Each round
    // uses one number for both names, such as nobody0 and new0, and the sign-up then raises it.
    while (full.back().wait_for(0s) != std::future_status::ready && unknown < 1000) {
        EXPECT_EQ(signIn(fmt::format("nobody{}", unknown), password).status, 401);
        // Refused before its password is hashed, so a loop of sign-ups cannot fill the queue.
        EXPECT_EQ(send("POST", "/v1/auth/sign-up", toJson(Credentials{fmt::format("new{}", unknown++), "p"}))
                      .status,
                  429);
    }
    // A 401 shows that each of them got its place and was checked. A place taken by an unknown
    // name or a sign-up would have turned one of them away with 503.
    for (auto& one : full) EXPECT_EQ(one.get().status, 401);
}

TEST_F(PasswordQueue, ANameIsSlowedDownAfterSeveralWrongPasswords) {
    signUp("abc");
    // The second round repeats the first step by step, which works only if the successful sign-in
    // at the end cleared both the count and the doubled wait.
    for (int round = 0; round < 2; ++round) {
        for (int wrong = 0; wrong < balance::session::wrongPasswordsBeforeSlowDown; ++wrong) {
            EXPECT_EQ(signIn("abc", "wrong").status, 401);
        }
        // Even the right password is refused during the wait, before it could clear anything.
        const HttpResponse slowed = signIn("abc", password);
        EXPECT_EQ(slowed.status, 429);
        EXPECT_EQ(slowed.headers.at("Retry-After"), "1");
        clock.advance(balance::session::firstSlowDown);
        EXPECT_EQ(signIn("abc", "wrong").status, 401);
        // A try refused with 429 is not counted as another wrong password: the wait that ends
        // below is 2 seconds, not 4.
        EXPECT_EQ(signIn("abc", "wrong").status, 429);
        clock.advance(2 * balance::session::firstSlowDown - 1ms);
        const HttpResponse stillSlowed = signIn("abc", password);
        EXPECT_EQ(stillSlowed.status, 429) << "slowed down twice as long";
        EXPECT_EQ(stillSlowed.headers.at("Retry-After"), "1") << "a part of a second is asked as one";
        clock.advance(1ms);
        EXPECT_EQ(signIn("abc", password).status, 200) << "and the right password starts it over";
    }
    // The slow-down belongs to the name, so a different one gets the ordinary 401.
    EXPECT_EQ(signIn("other", "wrong").status, 401);
}

/// What the queue asks a try on the name to wait, or nothing when the try is served.
std::optional<std::chrono::seconds> slowDownOf(orvanta::PasswordQueue& queue, const std::string& name,
                                               Instant now) {
    try {
        // The check answers true, so a try that is served counts as the right password and starts
        // the name over. It may therefore be called only where a wait is expected.
        queue.serve(name, now, [] { return true; });
        return std::nullopt;
    } catch (const orvanta::PasswordQueue::Slowed& slowed) {
        return slowed.wait;
    }
}

// The first wait comes with the wrong password numbered wrongPasswordsBeforeSlowDown. The loop
// goes on for nine more, which gives the ten waits listed at the end. After 16 seconds doubling
// would give 32, which is cut to 30.
TEST(PasswordSlowDown, DoublesUpToHalfAMinuteAndNeverAsksForNoWait) {
    using namespace balance::session;
    // The qualified name picks the queue itself. Plain PasswordQueue would find the fixture of the
    // same name in this unnamed namespace.
    orvanta::PasswordQueue queue;
    Instant now{};
    std::vector<std::chrono::seconds> waits;
    for (int wrong = 1; wrong < wrongPasswordsBeforeSlowDown + 10; ++wrong) {
        queue.serve("abc", now, [] { return false; });
        if (wrong < wrongPasswordsBeforeSlowDown) continue;
        const auto wait = slowDownOf(queue, "abc", now);
        ASSERT_TRUE(wait);
        waits.push_back(*wait);
        // Less than a second before the end, the wait still reads one second, never none.
        EXPECT_EQ(slowDownOf(queue, "abc", now + *wait - 1ms), 1s);
        // Together the two checks try both ends of the last second, with 1 ms and 999 ms left.
        // Cutting off the fraction would make either of them 0.
        EXPECT_EQ(slowDownOf(queue, "abc", now + *wait - 999ms), 1s);
        // Moves to the exact end of the wait, when the next try must be served. Were the end still
        // part of the wait, serve would throw Slowed out of the test.
        now += *wait;
    }
    EXPECT_THAT(waits, testing::ElementsAre(1s, 2s, 4s, 8s, 16s, 30s, 30s, 30s, 30s, 30s));
    EXPECT_EQ(longestSlowDown, 30s);
}

// The same name fails more often than the queue has places. A place kept after a throw would make
// a later serve throw something other than bad_alloc. Afterwards "abc" shows that the name is
// free, and "other" that the queue has room.
TEST(PasswordSlowDown, ACheckThatFailsGivesItsPlaceUpAndCountsAsNoWrongPassword) {
    orvanta::PasswordQueue queue;
    for (int failed = 0; failed < 2 * balance::session::passwordPlaces; ++failed) {
        EXPECT_THROW(queue.serve("abc", {}, []() -> bool { throw std::bad_alloc(); }), std::bad_alloc);
    }
    bool served = false;
    for (const char* name : {"abc", "other"}) {
        served = false;
        queue.serve(name, {}, [&] { return served = true; });
        EXPECT_TRUE(served) << name;
    }
}

// Counted from the sign-up, access works at 59:59.999 and is refused at one hour. The renewal at
// 23 hours succeeds, but its refresh token is refused at 24 hours although it is only an hour old:
// the day runs from the sign-in, and renewing does not extend it.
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

    // A guest's session has no such end within a thousand days. Its access token has lapsed by
    // then, but it can still be renewed.
    guest();
    clock.advance(24h * 1000);
    renew();
    EXPECT_EQ(function("GetResources").status, 200);
}

/// Spoken to in renewals, with a count of the session's tokens.
class Renewals : public TestBackend {
protected:
    // The new options take effect with the restart, after which failures are written to `log`.
    Renewals() {
        options.onFailure = [this](const std::string& line) { log.push_back(line); };
        restart();
    }

    // Unlike renew, this gives back the raw answer and leaves `me` alone, so refused and repeated
    // renewals can be looked at.
    HttpResponse renewal(const std::string& refreshToken) {
        return send("POST", "/v1/auth/renew", toJson(RenewalRequest{refreshToken}));
    }

    // Counts by player and not by access token, so it still works once the session has ended.
    std::int64_t tokens(const std::string& kind) {
        std::int64_t count = 0;
        asMe([&](Call& call) {
            count = call.transaction().store.number(
                "SELECT count(*) FROM tokens WHERE kind = ? AND player = ?", {kind, me.playerId});
        });
        return count;
    }

    // A successful call is not without effect: the first use of a renewed access token ends the
    // grace of the refresh token it came from.
    int statusWith(const std::string& accessToken) {
        return backend->handle({"GET", "/v1/player/name", {{"Authorization", "Bearer " + accessToken}}, ""})
            .status;
    }

    std::vector<std::string> log;
};

// Each new sign-in replaces the session before it, so one refresh token remains however often the
// device returns. The ended session's token is refused without a line in the log and without harm
// to the current session. That sets it apart from a token already used for a renewal.
TEST_F(Renewals, ASessionEndsWhenItIsRenewedOrTheDeviceSignsInAgain) {
    const SessionGrant first = guest();
    for (int again = 0; again < 5; ++again) guest(first.deviceToken);
    EXPECT_EQ(tokens("refresh"), 1);
    EXPECT_EQ(renewal(first.refreshToken).status, 401);
    EXPECT_EQ(statusWith(me.accessToken), 200) << "an ended session's token is merely unknown";

    const std::string before = me.refreshToken;
    renew();
    EXPECT_NE(me.refreshToken, before);
    EXPECT_EQ(tokens("refresh"), 1);

    const std::string wallet = signUp("abc.wam").refreshToken;
    authenticate("sign-in", toJson(Credentials{"abc.wam", password}));
    EXPECT_EQ(renewal(wallet).status, 401);
    EXPECT_EQ(tokens("refresh"), 1);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Renewals, ARenewalWhoseAnswerWasLostCanBeMadeAgainForAWhile) {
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
    clock.advance(59s);
    const HttpResponse late = renewal(old);
    ASSERT_EQ(late.status, 200);
    // The repeated answer carries the same tokens with the same end, not a fresh hour. A grant
    // that first read 3600 seconds reads 3541 after 59.
    EXPECT_EQ(fromJson<SessionGrant>(late.body).expiresIn, grant.expiresIn - 59);
    me = grant;
    EXPECT_EQ(function("GetResources").status, 200);
    EXPECT_THAT(log, testing::IsEmpty());
}

/// The tokens of the old renewal: a hash of the refresh token they came from.
std::string formerlyDerived(const std::string& refreshToken, const std::string& purpose) {
    return tokenHash(purpose + "\n" + refreshToken);
}

// Follows the old rule from the first refresh token through three renewals, as someone holding
// that token could, and compares each step with what was really issued.
TEST_F(Renewals, NoTokenCanBeWorkedOutFromAnEarlierOne) {
    signUp("abc");
    const std::string earliest = me.refreshToken;
    std::string access = me.accessToken;
    std::string refresh = earliest;
    for (int renewed = 0; renewed < 3; ++renewed) {
        renew();
        ASSERT_EQ(function("GetResources").status, 200);
        // The access token is worked out first, since the next line replaces the refresh token it
        // comes from.
        access = formerlyDerived(refresh, "access");
        refresh = formerlyDerived(refresh, "refresh");
        EXPECT_NE(me.accessToken, access);
        EXPECT_NE(me.refreshToken, refresh);
    }
    // A token that was never issued is just unknown. Unlike a used one, it ends nobody's session.
    EXPECT_EQ(statusWith(access), 401);
    EXPECT_EQ(renewal(refresh).status, 401);
    EXPECT_EQ(statusWith(me.accessToken), 200) << "the owner is still in";
}

// Each case renews once, makes one late use and then sends the old token again. Two parties now
// hold tokens of one session and the back end cannot tell them apart, so it ends the session for
// both.
TEST_F(Renewals, ARenewedTokenUsedAgainAfterItsGraceEndsTheWholeSession) {
    // Used again after its grace, after its new access token was used, or after its new refresh token was.
    const std::vector<std::function<void(const SessionGrant&)>> lateUses{
        [&](const SessionGrant&) { clock.advance(balance::session::renewalGrace); },
        [&](const SessionGrant& grant) { EXPECT_EQ(statusWith(grant.accessToken), 200); },
        [&](const SessionGrant& grant) { EXPECT_EQ(renewal(grant.refreshToken).status, 200); },
    };
    for (const auto& lateUse : lateUses) {
        guest();
        const std::string stolen = me.refreshToken;
        renew();
        // In the last case this grant is itself renewed by the late use. The count of zero below
        // shows that the newest tokens go as well.
        const SessionGrant owner = me;
        lateUse(owner);
        const HttpResponse replay = renewal(stolen);
        EXPECT_EQ(replay.status, 401);
        EXPECT_EQ(fromJson<ErrorMessage>(replay.body).code, 401);
        EXPECT_EQ(statusWith(owner.accessToken), 401) << "the owner must sign in again too";
        EXPECT_EQ(renewal(owner.refreshToken).status, 401);
        EXPECT_EQ(renewal(stolen).status, 401);
        EXPECT_EQ(tokens("refresh") + tokens("access"), 0);
        // Three renewals were refused, but only the first found a session to end, so there is a
        // single line.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_THAT(log.back(), testing::HasSubstr("used again"));
        log.clear();
    }
}

TEST_F(Renewals, NewPlayersComeAtABoundedPaceAndAReturningOneIsAlwaysLetIn) {
    const std::string returning = guest().deviceToken;
    signUp("returning");
    // Guests and accounts draw on the same allowance.
    for (int made = 2; made < balance::session::newPlayersAtOnce; ++made) {
        if (made % 2 == 0) guest();
        if (made % 2 != 0) signUp(fmt::format("early{}", made));
    }
    // Sends one request of each kind and keeps the raw answers. Refused requests use up nothing,
    // or the sign-up one interval later would fail.
    const auto newcomers = [&](const std::string& name) {
        return std::array{send("POST", "/v1/auth/anonymous", "{}"),
                          send("POST", "/v1/auth/sign-up", toJson(Credentials{name, password}))};
    };
    for (const HttpResponse& refused : newcomers("late")) {
        EXPECT_EQ(refused.status, 429) << refused.body;
        EXPECT_EQ(fromJson<ErrorMessage>(refused.body).code, 429);
        EXPECT_EQ(refused.headers.at("Retry-After"), "3");
    }
    for (int again = 0; again < 3; ++again) {
        guest(returning);
        authenticate("sign-in", toJson(Credentials{"returning", password}));
    }

    // One interval allows one new player of either kind: the account takes it and both kinds are
    // refused again. The next one goes to a guest in the same way.
    clock.advance(balance::session::newPlayerEvery);
    signUp("late");
    for (const HttpResponse& refused : newcomers("later")) EXPECT_EQ(refused.status, 429) << refused.body;
    clock.advance(balance::session::newPlayerEvery);
    guest();
    for (const HttpResponse& refused : newcomers("later")) EXPECT_EQ(refused.status, 429) << refused.body;
}

// Other secrets of the same player do not stand in for the access token, and neither does the
// player's id. The endpoint that does not exist gives 401 too, so the token is checked before the
// name is looked up.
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
    // One body has the fields of all the routes, so that with the right token none needs a body of
    // its own.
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
    // Takes everything from the '#' on, so a guest whose name ends in #0427 becomes abc#0427.
    const std::string renamed = R"({"name":"abc)" + name.substr(name.find('#')) + R"("})";
    EXPECT_EQ(send("PUT", "/v1/player/name", R"({"name":"abc"})").body, renamed);
    EXPECT_EQ(send("PUT", "/v1/player/name", R"({"name":"x#1"})").status, 400);
    EXPECT_EQ(send("GET", "/v1/player/name").body, renamed);
}

// Asking twice gives "created" both times, because the request itself registers nothing. The
// answer changes once the name has signed up. The inner body is JSON text within JSON, hence the
// escaped quotes.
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
