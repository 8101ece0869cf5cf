/*
 * Checks how the back end runs a call: what is kept or undone, which requests are turned away, and
 * how documents, gold and leaderboards behave at their limits. A test adds its own endpoints to
 * the rulebook, calls restart so that they take effect, and signs in with guest, which also makes
 * the new player the current one. It then acts either through requests, with function and send, or
 * directly on a Call inside asMe, and reads the result back in a later call. That later call
 * matters, because it sees only what the earlier one left behind.
 */
#include "backend/test_backend.h"
#include "backend/town.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A document for these tests alone. Its count starts at 0, so any other number shows which writes
// were kept.
struct TallyBook {
    static constexpr std::string_view documentName = "tally";
    int count = 0;
};
ORVANTA_RECORD(TallyBook, count)

using Runner = TestBackend;

TEST_F(Runner, ACallThatFailsLeavesNothingBehind) {
    // Every write comes before the two ways to fail, so that each failure has gold, a score, a
    // resource and two documents to undo.
    rulebook.endpoints["Spree"] = [](Call& call) -> std::string {
        call.charge(100, "test");
        call.addScore("GlobalRank_1", 5);
        spendResource(call, Resource::IRON, 10);
        ++call.own<TallyBook>().count;
        ++call.shared<TallyBook>().count;
        require(call.textArgument("end") != "refuse", "Not today.");
        // Not a Refusal but an ordinary exception, which stands for a slip in the code: it answers
        // 500 and is reported to onFailure, while a refusal answers with its own code and message.
        if (call.textArgument("end") == "break") throw std::out_of_range("a slip");
        return "done";
    };
    std::vector<std::string> failures;
    options.onFailure = [&](const std::string& failure) { failures.push_back(failure); };
    restart();
    guest();
    // Joins what the call touches into one text, so that a single comparison finds any trace left
    // over.
    const auto state = [&] {
        std::string text = function("GetResources").body;
        asMe([&](Call& call) {
            text += toJson(call.own<TallyBook>()) + toJson(call.shared<TallyBook>()) +
                    toJson(call.totalScore("GlobalRank_1"));
        });
        return text;
    };
    const std::string before = state();

    EXPECT_EQ(function("Spree", R"({"end":"refuse"})").body, R"({"code":409,"message":"Not today."})");
    EXPECT_EQ(function("Spree", R"({"end":"break"})").status, 500);
    // Exactly one entry: the refusal just before it was not reported as a failure.
    EXPECT_THAT(failures, ElementsAre(HasSubstr("a slip")));
    EXPECT_EQ(state(), before);

    // The same steps with a good ending do change the state, which shows that the comparison above
    // could have failed.
    EXPECT_EQ(function("Spree", R"({"end":"well"})").body, "done");
    EXPECT_THAT(state(), testing::EndsWith(R"({"count":1}{"count":1}5)"));
}

TEST_F(Runner, MalformedRequestsAreRefused) {
    guest();
    const std::int64_t before = gold();
    // Its brackets all match once the loop adds the last brace, so it is refused for its depth:
    // 200,000 nested arrays, which could exhaust the stack of a recursive parser.
    const std::string bottomless =
        R"({"avatarID":1,"x":)" + std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& body : std::vector<std::string>{R"({"avatarID":1)", "[1]", "1", "null", "\xFF",
                                                            R"({"avatarID":1} x)", bottomless + "}"}) {
        EXPECT_EQ(function("ChangeAvatar", body).status, 400) << body.substr(0, 20);
        EXPECT_EQ(send("POST", "/v1/auth/anonymous", body).status, 400) << body.substr(0, 20);
    }
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits; 1e99 fits no integer
    // at all.
    for (const std::string value :
         {"null", "0", "29", "1.5", "\"one\"", "[1]", "4294967297", "1e99", "true"}) {
        EXPECT_EQ(refusalOf("ChangeAvatar", R"({"avatarID":)" + value + "}"), 400) << value;
    }
    EXPECT_EQ(refusalOf("AnalizeData", R"({"foodValue":7})"), 404);
    EXPECT_EQ(send("GET", "/v1/functions/Resources/GetResources").status, 404);
    EXPECT_EQ(send("GET", "/v1/economy/balances/828").status, 404);
    EXPECT_EQ(gold(), before);
}

TEST_F(Runner, WebRoutesTakeQueryAndBodyAndNeedNoSignIn) {
    rulebook.webRoutes["POST /echo"] = [](Call& call) {
        const auto numbers = call.recordArgument<std::vector<int>>("list");
        return htmlResponse(call.player() + call.textArgument("word") + toJson(numbers));
    };
    restart();
    // The query has a key without a value, an escaped space, a plus that is read as a space, and a
    // cut-off escape that stays as it is. The "2" in the list is taken as a number. Nobody is
    // signed in, so the player's name adds nothing to the front of the answer.
    const HttpResponse page = send("POST", "/echo?x&word=a%20b+c%2", R"({"list":[1,"2"]})");
    EXPECT_EQ(page.body, "a b c%2[1,2]");
    EXPECT_THAT(page.contentType, HasSubstr("text/html"));
    EXPECT_EQ(send("POST", "/echo?word=a", R"({"list":{}})").status, 400);
    EXPECT_EQ(send("GET", "/address?format=text").body, "127.0.0.1");
}

TEST_F(Runner, DocumentsAreKeptApartByOwner) {
    const PlayerId other = guest().playerId;
    guest();
    asMe([&](Call& call) {
        call.own<TallyBook>().count = 1;
        call.of<TallyBook>(other).count = 2;
        call.shared<TallyBook>(other).count = 3;
        // Reaches the same document as of(other) above: 2 + 10 gives the 12 that the other player
        // reads below. The shared document under that player's id stays apart, at 3.
        call.actingFor(other).own<TallyBook>().count += 10;
    });
    backend->transact(other, [&](Call& call) {
        EXPECT_EQ(call.of<TallyBook>(me.playerId).count, 1);
        EXPECT_EQ(call.own<TallyBook>().count, 12);
        EXPECT_EQ(call.shared<TallyBook>(other).count, 3);
        EXPECT_THAT(call.allPlayers(), ElementsAre(other, me.playerId));
    });
}

using Ledger = TestBackend;

TEST_F(Ledger, ABalanceStaysBetweenNothingAndWhatThirtyTwoBitsHold) {
    constexpr std::int64_t most = 2'147'483'647;
    guest();
    // One below the limit, so that paying 1 lands exactly on it.
    setGold(most - 1);
    asMe([](Call& call) { call.pay(1, "test"); });
    EXPECT_THAT(send("GET", "/v1/economy/balances/827").body,
                testing::StartsWith(R"({"CurrencyId":"827","Balance":2147483647,"WriteLock":")"));

    // The balance is full here, so even 1 is too much. INT64_MAX would overflow a sum made before
    // the check, and a negative payment must not work as a charge.
    for (const std::int64_t amount : {std::int64_t{1}, std::int64_t{-1}, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(asMe([&](Call& call) { call.pay(amount, "test"); }), Refusal) << amount;
    }
    for (const std::int64_t amount : {most + 1, std::int64_t{-1}, INT64_MIN}) {
        EXPECT_THROW(asMe([&](Call& call) { call.charge(amount, "test"); }), Refusal) << amount;
    }
    // Takes the full amount, which succeeds only if none of the refused calls above moved the
    // balance.
    asMe([&](Call& call) { call.charge(most, "test"); });
    EXPECT_EQ(gold(), 0);
}

TEST_F(Ledger, ARewardIsPaidOnce) {
    guest();
    setGold(0);
    asMe([](Call& call) { EXPECT_TRUE(call.payOnce(250, "deposit", "a")); });
    asMe([](Call& call) {
        EXPECT_FALSE(call.payOnce(250, "deposit", "a"));
        // A reward of nothing still uses up its key, so the 9 that follows under the same key is
        // not paid, even within one call.
        EXPECT_TRUE(call.payOnce(0, "deposit", "b"));
        EXPECT_FALSE(call.payOnce(9, "deposit", "b"));
    });
    EXPECT_EQ(gold(), 250);
}

using Leaderboards = TestBackend;

TEST_F(Leaderboards, RankByScoreThenByWhoGotThereFirst) {
    std::vector<SessionGrant> players;
    for (const int score : {5, 1250, 5}) {
        players.push_back(guest());
        asMe([&](Call& call) { call.addScore("GlobalRank_1", score); });
        // Sets the scores a second apart, so that the two players with 5 points differ by time
        // alone.
        clock.advance(1s);
    }
    me = players[0];
    // Adding 0 must not count as a new score: the row below keeps 09:00:00, though the clock has
    // moved on by three seconds.
    send("POST", "/v1/leaderboards/GlobalRank_1/scores", R"({"score":0})");

    const auto row = [&](int player, const std::string& rest) {
        return R"({"playerId":")" + players[player].playerId + R"(","playerName":")" +
               players[player].playerName + R"(",)" + rest + "}";
    };
    const std::string mine = row(0, R"("rank":1,"score":5,"updatedTime":"2026-01-05T09:00:00Z")");
    const std::string last = row(2, R"("rank":2,"score":5,"updatedTime":"2026-01-05T09:00:02Z")");
    // The offset skips the leader with 1250 points, but the total still counts all three players.
    EXPECT_EQ(send("GET", "/v1/leaderboards/GlobalRank_1/scores?offset=1&limit=500").body,
              R"({"limit":500,"total":3,"results":[)" + mine + "," + last + "]}");
    EXPECT_EQ(send("GET", "/v1/leaderboards/GlobalRank_1/own").body, mine);
    // Ranks on the board start at 0 and this one at 1, so the board's rank 1 is 2 here.
    EXPECT_EQ(snapshot().User.CurrentRanking, 2);

    // A player without a score on a board gets a row with rank 0 rather than an error.
    EXPECT_THAT(send("GET", "/v1/leaderboards/Tavern_827/own").body, HasSubstr(R"("rank":0,"score":0,)"));
    EXPECT_EQ(send("GET", "/v1/leaderboards/Other/own").status, 404);
    EXPECT_EQ(send("GET", "/v1/leaderboards/GlobalRank_1/scores?limit=-1").status, 400);
}

TEST_F(Leaderboards, TheGameCanSendOnlyTheFirstPoint) {
    guest();
    // Only 0 and 1 are accepted. The second 1 also answers 200 but adds nothing, as the final
    // score of 1 shows.
    const std::vector<std::pair<std::string, int>> sent{{"2", 403}, {"-1", 403}, {"0.5", 403},
                                                        {"0", 200}, {"1", 200},  {"1", 200}};
    for (const auto& [score, status] : sent) {
        EXPECT_EQ(send("POST", "/v1/leaderboards/GlobalRank_1/scores", R"({"score":)" + score + "}").status,
                  status);
    }
    asMe([](Call& call) { EXPECT_EQ(call.score("GlobalRank_1", call.player()), 1); });
}

} // namespace
} // namespace orvanta
