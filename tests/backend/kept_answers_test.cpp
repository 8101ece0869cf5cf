#include "backend/store.h"
#include "backend/test_backend.h"
#include "backend/transaction.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

using testing::HasSubstr;

constexpr std::int64_t price = 100;

struct Purchases {
    static constexpr std::string_view documentName = "purchases";
    int count = 0;
};
ORVANTA_RECORD(Purchases, count)

/// A purchase of `count` things at `price` each, and a look that changes nothing.
class KeptAnswers : public TestBackend {
protected:
    KeptAnswers() {
        rulebook.endpoints["Buy"] = [](Call& call) {
            const auto count = call.intArgument("count", 1, 100);
            require(call.gold() >= count * price, "Not enough gold.", Refusal::NotEnoughGold);
            call.charge(count * price, "test");
            return std::to_string(call.own<Purchases>().count += count);
        };
        rulebook.endpoints["Look"] = [](Call& call) { return std::to_string(call.gold()); };
        restart();
        guest();
        setGold(10 * price);
    }

    HttpResponse tryCall(const std::string& key, const std::string& endpoint, std::string arguments) {
        return backend->handle({"POST",
                                "/v1/functions/Resources/" + endpoint,
                                {{"Authorization", "Bearer " + me.accessToken}, {"idempotency-key", key}},
                                std::move(arguments)});
    }

    HttpResponse buy(const std::string& key, int count = 1) {
        return tryCall(key, "Buy", fmt::format(R"({{"count":{}}})", count));
    }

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
    EXPECT_EQ(gold(), 6 * price);

    const PlayerId mine = me.playerId;
    guest();
    setGold(price);
    EXPECT_EQ(buy("a1").body, "1") << "keys are the player's own";
    EXPECT_EQ(gold(), 0);
    backend->transact(mine, [](Call& call) { EXPECT_EQ(call.gold(), 6 * price); });
}

TEST_F(KeptAnswers, TheSameKeyForAnotherCallIsRefused) {
    ASSERT_EQ(buy("a1").body, "1");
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
    const HttpResponse refused = buy("a1", 11);
    ASSERT_EQ(refused.status, 422);
    setGold(20 * price);
    const HttpResponse again = buy("a1", 11);
    EXPECT_EQ(again.status, 422);
    EXPECT_EQ(again.body, refused.body);
    EXPECT_EQ(purchases(), 0);
    EXPECT_EQ(buy("b2", 11).body, "11");
}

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
    renew();
    EXPECT_EQ(buy("a1").body, "1");
    EXPECT_EQ(keptAnswers(), 2);

    clock.advance(1ms);
    EXPECT_EQ(buy("a1").body, "3") << "a day later, the key is new again";
    EXPECT_EQ(keptAnswers(), 1) << "the answers older than a day are gone";
    EXPECT_EQ(gold(), 7 * price);
}

TEST_F(KeptAnswers, ADatabaseOfTheFirstVersionIsBroughtUpToDate) {
    const ScratchFolder folder;
    options.databasePath = folder.path / "game.db";
    restart();
    guest();
    backend.reset();
    {
        Store older(options.databasePath);
        older.run("DROP TABLE kept_answers");
        older.run("PRAGMA user_version = 1");
    }
    restart();
    setGold(price);
    ASSERT_EQ(buy("a1").body, "1");
    restart();
    EXPECT_EQ(buy("a1").body, "1");
    EXPECT_EQ(gold(), 0);
}

} // namespace
} // namespace orvanta
