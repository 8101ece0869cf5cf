/*
 * Checks that a call sent with an idempotency key runs once, and that a repeat gets the kept
 * answer. The fixture adds three small endpoints to the rulebook, and each purchase answers with
 * the player's running total, so a call that ran again shows in its answer and in the gold. The
 * tests then cover what a key must look like, how long and how many answers are kept, and in which
 * order they go. The last one uses a database file and real time to show that clearing old answers
 * neither blocks calls nor leaves the file large.
 */
#include "backend/balance.h"
#include "backend/kept_answers.h"
#include "backend/store.h"
#include "backend/test_backend.h"
#include "backend/transaction.h"

#include <fmt/core.h>

#include <future>
#include <iostream>

namespace orvanta {
namespace {

using testing::HasSubstr;

constexpr std::int64_t price = 100;
constexpr std::size_t largeAnswer = 100'000;

// Each player has a count of their own. It only grows, so no two purchases of one player give the
// same answer.
struct Purchases {
    static constexpr std::string_view documentName = "purchases";
    int count = 0;
};
ORVANTA_RECORD(Purchases, count)

/// A purchase of `count` things at `price` each, and a look that changes nothing.
class KeptAnswers : public TestBackend {
protected:
    // The endpoints are set before the restart that puts them to use. The guest and their gold
    // belong to the new back end and so come after it, which leaves each test with 1000 gold,
    // enough for ten things.
    KeptAnswers() {
        rulebook.endpoints["Buy"] = [](Call& call) {
            const auto count = call.intArgument("count", 1, 100);
            require(call.gold() >= count * price, "Not enough gold.", Refusal::NotEnoughGold);
            call.charge(count * price, "test");
            // Answers with the new total, not with the number just bought: 3 things and then 2
            // give "3" and "5".
            return std::to_string(call.own<Purchases>().count += count);
        };
        rulebook.endpoints["Look"] = [](Call& call) { return std::to_string(call.gold()); };
        // A purchase with a long answer, such as a whole snapshot.
        rulebook.endpoints["BuyLarge"] = [](Call& call) {
            call.charge(price, "test");
            return std::to_string(++call.own<Purchases>().count) + std::string(largeAnswer, ' ');
        };
        restart();
        guest();
        setGold(10 * price);
    }

    // The endpoint may carry a query, as in "Buy?count=1". The key is sent even if it is unfit,
    // since some tests need it refused.
    HttpResponse tryCall(const std::string& key, const std::string& endpoint, std::string arguments) {
        return backend->handle({"POST",
                                "/v1/functions/Resources/" + endpoint,
                                {{"Authorization", "Bearer " + me.accessToken}, {"idempotency-key", key}},
                                std::move(arguments)});
    }

    HttpResponse buy(const std::string& key, int count = 1) {
        // Doubled braces stand for single ones in a format string, so a count of 2 gives
        // {"count":2}.
        return tryCall(key, "Buy", fmt::format(R"({{"count":{}}})", count));
    }

    // Counts the rows of all players, not just those of `me`.
    std::int64_t keptAnswers() {
        std::int64_t count = 0;
        asMe([&](Call& call) {
            count = call.transaction().store.number("SELECT count(*) FROM kept_answers");
        });
        return count;
    }

    int purchases() {
        int count = 0;
        asMe([&](Call& call) { count = call.own<Purchases>().count; });
        return count;
    }
};

TEST_F(KeptAnswers, ATryAgainGetsTheFirstAnswerAndPaysOnce) {
    const HttpResponse first = buy("a1");
    ASSERT_EQ(first.body, "1");
    clock.advance(5s);
    for (int again = 0; again < 3; ++again) {
        const HttpResponse repeat = buy("a1");
        EXPECT_EQ(repeat.status, 200);
        EXPECT_EQ(repeat.body, "1");
        EXPECT_EQ(repeat.contentType, first.contentType);
    }
    EXPECT_EQ(gold(), 9 * price);
    EXPECT_EQ(buy("b2").body, "2") << "another call is another purchase";
    EXPECT_EQ(function("Buy", R"({"count":1})").body, "3") << "without a key, each try runs";
    EXPECT_EQ(function("Buy", R"({"count":1})").body, "4");
    // One keyed purchase and then three more have run, so four of the ten prices are gone. The
    // three repeats cost nothing.
    EXPECT_EQ(gold(), 6 * price);

    const PlayerId mine = me.playerId;
    guest();
    setGold(price);
    EXPECT_EQ(buy("a1").body, "1") << "keys are the player's own";
    EXPECT_EQ(gold(), 0);
    // The first player is looked up by id, because `me` is now the second one.
    backend->transact(mine, [](Call& call) { EXPECT_EQ(call.gold(), 6 * price); });
}

TEST_F(KeptAnswers, TheSameKeyForAnotherCallIsRefused) {
    ASSERT_EQ(buy("a1").body, "1");
    // The first differs in its arguments, the second in its endpoint alone. The status is 422,
    // while the code in the body is 409.
    for (const HttpResponse& mixedUp : {buy("a1", 2), tryCall("a1", "Look", R"({"count":1})")}) {
        EXPECT_EQ(mixedUp.status, 422);
        EXPECT_EQ(fromJson<ErrorMessage>(mixedUp.body).code, 409);
        EXPECT_THAT(mixedUp.body, HasSubstr("another call"));
    }
    EXPECT_EQ(buy("a1").body, "1") << "the first answer is still kept";
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(gold(), 9 * price);
}

TEST_F(KeptAnswers, ARefusedCallIsRefusedOnEveryTry) {
    // Eleven things cost 1100, and the player has 1000.
    const HttpResponse refused = buy("a1", 11);
    ASSERT_EQ(refused.status, 422);
    setGold(20 * price);
    // By now there is gold enough, but the key keeps its refusal. Only a new key makes the
    // purchase run.
    const HttpResponse again = buy("a1", 11);
    EXPECT_EQ(again.status, 422);
    EXPECT_EQ(again.body, refused.body);
    EXPECT_EQ(purchases(), 0);
    EXPECT_EQ(buy("b2", 11).body, "11");
}

// The answer is the gold at that moment, so "100" on the second try proves that the call ran
// again.
TEST_F(KeptAnswers, ACallThatChangesNothingIsNotKept) {
    ASSERT_EQ(tryCall("a1", "Look", "{}").body, "1000");
    setGold(price);
    EXPECT_EQ(tryCall("a1", "Look", "{}").body, "100") << "it simply runs again";
    EXPECT_EQ(keptAnswers(), 0);
}

TEST_F(KeptAnswers, AnAnswerIsKeptForADay) {
    ASSERT_EQ(buy("a1").body, "1");
    ASSERT_EQ(buy("b2").body, "2");
    clock.advance(24h - 1ms);
    // The access token lasts an hour and has lapsed by now.
    renew();
    EXPECT_EQ(buy("a1").body, "1");
    EXPECT_EQ(keptAnswers(), 2);

    clock.advance(1ms);
    // At exactly 24 hours the key is free. The call runs as the third purchase and its answer
    // takes the place of the old one, so forgetting then removes just the answer of b2.
    EXPECT_EQ(buy("a1").body, "3") << "a day later, the key is new again";
    backend->forgetAgedAnswers();
    EXPECT_EQ(keptAnswers(), 1) << "the answers older than a day are gone";
    EXPECT_EQ(gold(), 7 * price);
}

TEST_F(KeptAnswers, AKeyIsShortPrintableAsciiAndTheArgumentsInTheQueryCount) {
    // These are too long by one, outside ASCII, hold a control character, or have spaces at an
    // end. The key of 255 tildes below has the greatest length allowed, made of the last printable
    // character.
    for (const std::string& key :
         {std::string(256, 'k'), std::string("caf\xC3\xA9"), std::string("a\tb"), std::string("a\x7F"),
          std::string(), std::string(" "), std::string("   "), std::string(" a"), std::string("a ")}) {
        // A key header whose value is empty is not the same as none: a parser that trims "   " gives it.
        const HttpResponse refused = buy(key);
        EXPECT_EQ(refused.status, 400) << '"' << key << '"';
        EXPECT_EQ(fromJson<ErrorMessage>(refused.body).code, 400);
    }
    EXPECT_EQ(keptAnswers(), 0);
    EXPECT_EQ(buy(std::string(255, '~')).body, "1");

    ASSERT_EQ(tryCall("q1", "Buy?count=1", "").body, "2");
    const HttpResponse other = tryCall("q1", "Buy?count=3", "");
    EXPECT_EQ(other.status, 422);
    EXPECT_EQ(fromJson<ErrorMessage>(other.body).code, 409);
    EXPECT_EQ(purchases(), 2);
}

// With A answers kept, A + 5 purchases push out k0 to k4. Running k4 again is purchase A + 6, and
// keeping its answer pushes out k5. That leaves k6 as the earliest kept, with the answer "7" it
// got as the seventh purchase.
TEST_F(KeptAnswers, APlayerKeepsTheNewestAnswersOnly) {
    setGold(2000 * price);
    for (int call = 0; call < answersKeptPerPlayer + 5; ++call) {
        clock.advance(1ms);
        ASSERT_EQ(buy(fmt::format("k{}", call)).status, 200);
    }
    EXPECT_EQ(keptAnswers(), answersKeptPerPlayer);
    EXPECT_EQ(buy("k4").body, std::to_string(answersKeptPerPlayer + 6)) << "forgotten, so run again";
    EXPECT_EQ(buy("k6").body, "7") << "still kept";
}

TEST_F(KeptAnswers, APlayersAnswersAreBoundedInBytesToo) {
    constexpr int calls = 100;
    setGold(calls * price);
    for (int call = 0; call < calls; ++call) {
        ASSERT_EQ(tryCall(fmt::format("k{}", call), "BuyLarge", "{}").status, 200);
    }
    std::int64_t bytes = 0;
    asMe([&](Call& call) {
        bytes = call.transaction().store.number("SELECT sum(length(body)) FROM kept_answers");
    });
    EXPECT_LE(bytes, answerBytesKeptPerPlayer);
    // The lower limit shows that no more answers go than the bound asks for.
    EXPECT_GT(bytes, answerBytesKeptPerPlayer - 2 * std::int64_t{largeAnswer});
    // All the gold is spent, so the status tells the two cases apart: a kept answer still gives
    // 200, while a call that runs again cannot pay and gives 422.
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(tryCall(fmt::format("k{}", calls - 1), "BuyLarge", "{}").status, 200) << "the newest is kept";
    EXPECT_EQ(tryCall("k0", "BuyLarge", "{}").status, 422) << "the earliest is forgotten, and so run again";
}

TEST_F(KeptAnswers, TheEarliestKeptGoFirstWhateverTheClockSays) {
    setGold(2000 * price);
    clock.advance(30min);
    for (int call = 0; call < answersKeptPerPlayer; ++call)
        ASSERT_EQ(buy(fmt::format("k{}", call)).status, 200);
    // The next answer gets an earlier time than all those kept. If the earliest time went first,
    // it would be dropped at once and its repeat would be paid for again.
    clock.set(clock.now() - 20min);
    const std::int64_t before = gold();
    ASSERT_EQ(buy("again").status, 200);
    EXPECT_EQ(buy("again").status, 200);
    EXPECT_EQ(before - gold(), price) << "the answer just kept is not the one that goes";
    EXPECT_EQ(keptAnswers(), answersKeptPerPlayer);
    // A full set of purchases and the one named "again" came before, so this is number
    // answersKeptPerPlayer + 2.
    EXPECT_EQ(buy("k0").body, std::to_string(answersKeptPerPlayer + 2)) << "the earliest kept went";
}

TEST_F(KeptAnswers, ManyPastTheBoundAtOnceGoEarliestWrittenFirst) {
    // As after a bound was lowered: far more than one call forgets, with keys and moments in the other order.
    constexpr int surplus = 35;
    constexpr int held = answersKeptPerPlayer + surplus;
    asMe([&](Call& call) {
        // The row written first gets the highest key and the latest time, and the row written last
        // gets k00000 and the earliest time. Going by key or by time would thus remove the wrong
        // end.
        for (int written = 1; written <= held; ++written) {
            call.transaction().store.run("INSERT INTO kept_answers VALUES (?, ?, 'f', 200, 'x', ?, ?, 1)",
                                         {me.playerId, fmt::format("k{:05}", held - written),
                                          storedTime(call.now() - written * 1ms), std::int64_t{written}});
        }
    });
    // Each call adds one answer and must forget more than one for the count to fall.
    for (int call = 1; keptAnswers() > answersKeptPerPlayer; ++call) {
        ASSERT_LE(call, surplus) << "each call forgets some";
        ASSERT_EQ(buy(fmt::format("new{}", call)).status, 200);
        std::int64_t earliest = 0;
        asMe([&](Call& each) {
            earliest = each.transaction().store.number("SELECT min(written) FROM kept_answers");
        });
        // So far held + call rows have been written. If six are gone and they were the earliest,
        // the lowest number left is 7, one more than the number gone.
        EXPECT_EQ(earliest - 1, held + call - keptAnswers()) << "those gone are the earliest written";
    }
    // These rows have the fingerprint 'f', which fits no real call, so a row that is still there
    // shows itself by a refusal.
    EXPECT_EQ(buy("k00000").status, 422) << "the latest written before is still kept, for another call";
    EXPECT_EQ(buy(fmt::format("k{:05}", held - 1)).status, 200) << "the earliest is gone, so run again";
}

/// The database file with its write-ahead log, if any is left.
std::uintmax_t databaseSize(const std::filesystem::path& database) {
    const auto log = std::filesystem::path(database.string() + "-wal");
    // SQLite may hold recent pages in the log that are not yet in the main file, so both are
    // counted.
    return file_size(database) + (exists(log) ? file_size(log) : 0);
}

TEST_F(KeptAnswers, AgedAnswersOfEveryPlayerGoInShortTurnsAndGiveTheirSpaceBack) {
    constexpr int players = 100;
    const ScratchFolder folder;
    // With a file the rows outlast the restarts below, and there is a size to measure.
    options.databasePath = folder.path / "game.db";
    restart();
    const std::string body(200, 'x');
    for (int player = 0; player < players; ++player) {
        // Makes room for one more new player each time, or the guests would soon be refused.
        clock.advance(balance::session::newPlayerEvery);
        guest();
        asMe([&](Call& call) {
            for (int row = 0; row < answersKeptPerPlayer; ++row) {
                call.transaction().store.run(
                    "INSERT INTO kept_answers (player, key, fingerprint, status, body, at) "
                    "VALUES (?, ?, 'f', 200, ?, ?)",
                    {me.playerId, fmt::format("old{}", row), body, storedTime(call.now())});
            }
        });
    }
    setGold(10 * price);
    // The size is taken right after a restart here and again at the end, so the two can be
    // compared.
    restart();
    const std::uintmax_t filled = databaseSize(options.databasePath);
    // Now even the rows written last are a day old, and the access token has lapsed as well.
    clock.advance(24h);
    renew();

    // The writing player's next call does not wait for them.
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(buy("new").status, 200);
    const auto firstCall = std::chrono::steady_clock::now() - start;

    // Nor does anyone else's while they go.
    const auto forgettingStarts = std::chrono::steady_clock::now();
    // Runs on its own thread while this one keeps calling and notes the longest call.
    auto forgetting = std::async(std::launch::async, [&] { backend->forgetAgedAnswers(); });
    std::chrono::steady_clock::duration longest{};
    int calls = 0;
    while (forgetting.wait_for(0s) != std::future_status::ready) {
        start = std::chrono::steady_clock::now();
        ASSERT_EQ(function("Look").status, 200);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        ++calls;
    }
    forgetting.get();
    const auto allOfIt = std::chrono::steady_clock::now() - forgettingStarts;
    // Had they gone in one turn, or in the first call, a call would have waited for all of it.
    EXPECT_LT(firstCall, allOfIt / 4);
    EXPECT_LT(longest, allOfIt / 4);
    // Several calls were served in the meantime, so the longest one is not judged from a single
    // lucky try.
    EXPECT_GT(calls, 4);
    // Only the answer of "new" is left among all the players.
    EXPECT_EQ(keptAnswers(), 1);

    restart();
    const std::uintmax_t emptied = databaseSize(options.databasePath);
    std::cout << fmt::format("The file had {} KiB with the aged answers and {} KiB after.\n", filled / 1024,
                             emptied / 1024);
    EXPECT_LT(emptied, filled / 10);
}

} // namespace
} // namespace orvanta
