/*
 * Checks the practice wallet: how token amounts are read and written, what a new account receives,
 * how deposits and burns are recorded, and which requests are refused. Requests go through the
 * wallet's HTTP routes, and the state behind them is read in transactions of the backend. A
 * sign-in returns the account and its key, and post adds these to the body of later requests as
 * their signer.
 */
#include "backend/backend.h"
#include "backend/chain.h"
#include "support/fake_device.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using Fields = std::map<std::string, std::string>;
using testing::HasSubstr;

class ChainTest : public testing::Test {
protected:
    // Runs the action in a transaction that belongs to no player and hands its result out. The
    // result is made before the action runs, so its type needs a default constructor.
    template <class Action>
    auto onChain(Action action) {
        std::invoke_result_t<Action, Call&> result;
        backend.transact({}, [&](Call& call) { result = action(call); });
        return result;
    }

    std::int64_t balance(const std::string& account) {
        return onChain([&](Call& call) { return tokenBalance(call, account); });
    }

    std::vector<Asset> assets(const std::string& account) {
        return onChain([&](Call& call) { return assetsOf(call, account); });
    }

    HttpResponse post(const std::string& route, Fields body, const Fields& signer = {}) {
        // insert keeps fields that are already there, so a field in the body wins over one of the
        // same name in the signer.
        body.insert(signer.begin(), signer.end());
        return backend.handle({.method = "POST", .url = "/wallet/" + route, .body = toJson(body)});
    }

    Fields signIn(const std::string& account) {
        return fromJson<Fields>(post("sign-in", {{"account", account}}).body);
    }

    // Reads the transaction back from the chain. A refused request fails the test here, as at
    // throws when the answer has no id, and value throws when no transaction has it.
    ChainTransaction transactionOf(const HttpResponse& response) {
        const std::string id = fromJson<Fields>(response.body).at("id");
        return onChain([&](Call& call) { return findTransaction(call, id); }).value();
    }

    // Declared before the backend, which is constructed with it.
    SimulatedClock clock;
    Backend backend{{}, clock};
};

// Amounts are whole millionths, so 2'000'050 is written with its leading zeros as 2.000050. Among
// the refused texts, 1.0000001 has a seventh decimal, and 9223372036855 times a million is just
// past the largest 64-bit integer, 9223372036854775807.
TEST(Tokens, AreReadAndWrittenWithSixDecimals) {
    EXPECT_EQ(formatTokens(2'000'050), "2.000050 OZMAR");
    EXPECT_EQ(parseTokens("25"), 25'000'000);
    EXPECT_EQ(parseTokens("2.5"), 2'500'000);
    EXPECT_EQ(parseTokens("0.000001"), 1);
    for (const char* text : {"", ".5", "-1", "+1", " 1", "1e3", "2.5.000000", "1.0000001", "9223372036855"}) {
        EXPECT_EQ(parseTokens(text), std::nullopt) << text;
    }
}

TEST_F(ChainTest, ANewAccountGetsAnUnlockedStarterCollectionOnce) {
    signIn("alice");
    const std::vector<Asset> collection = assets("alice");
    std::map<int, int> mostAlike;
    for (const Asset& asset : collection) {
        // Each asset counts as received at least three days ago.
        EXPECT_LE(asset.received, clock.now() - std::chrono::days{3});
        // The count includes the asset itself, so 3 means three of the same name and rarity. For
        // each kind the largest such group is kept.
        const int alike = std::ranges::count_if(collection, [&](const Asset& other) {
            return other.name == asset.name && other.rarity == asset.rarity;
        });
        mostAlike[asset.kind] = std::max(mostAlike[asset.kind], alike);
    }
    EXPECT_EQ(mostAlike.size(), 5U) << "something of every kind";
    EXPECT_GE(mostAlike[AssetKind::Ozmar], 3);
    EXPECT_GE(mostAlike[AssetKind::Hero], 3);

    const std::int64_t tokens = balance("alice");
    signIn("bob");
    // Signing in again adds neither assets nor tokens, even after another account was made in
    // between.
    signIn("alice");
    EXPECT_EQ(assets("alice").size(), collection.size());
    EXPECT_EQ(balance("alice"), tokens);
    EXPECT_EQ(backend.handle({"GET", "/wallet/accounts"}).body, R"(["alice","bob"])");
}

TEST_F(ChainTest, ADepositAndABurnAreRecordedForTheirSigner) {
    const Fields alice = signIn("alice");
    const std::int64_t tokens = balance("alice");
    const std::vector<Asset> owned = assets("alice");

    const ChainTransaction deposit = transactionOf(post("deposit", {{"quantity", "2.500000"}}, alice));
    EXPECT_EQ(deposit.signer, "alice");
    EXPECT_EQ(toJson(deposit.transfers), R"([{"to":"rididerare","units":2500000,"memo":"Deposit In-Game"}])");
    EXPECT_EQ(balance("alice"), tokens - 2'500'000);

    // Ids are joined with semicolons. The record keeps the burned assets in full and in the order
    // given, and the rest stay in their old order.
    const ChainTransaction burn =
        transactionOf(post("burn", {{"assetIds", owned[0].id + ";" + owned[1].id}}, alice));
    EXPECT_EQ(toJson(burn.burns), toJson(std::vector(owned.begin(), owned.begin() + 2)));
    EXPECT_EQ(toJson(assets("alice")), toJson(std::vector(owned.begin() + 2, owned.end())));

    // The earliest transaction comes first.
    EXPECT_EQ(toJson(onChain([](Call& call) { return transactionsOf(call, "alice"); })),
              toJson(std::vector{deposit, burn}));
    EXPECT_FALSE(onChain([](Call& call) { return findTransaction(call, "400"); }));
}

TEST_F(ChainTest, AFaultyTransactionDoesNothingEvenIfItsRefusalIsCaught) {
    signIn("alice");
    signIn("bob");
    const std::int64_t all = balance("alice");
    const std::vector<Asset> owned = assets("alice");
    const std::string own = owned[0].id;
    // Each entry lists transfers, then ids to burn. Several are partly possible: bob can be paid
    // everything, but then nothing is left for carol, and an own asset stands beside bob's, beside
    // itself or beside an unknown id.
    const std::vector<ChainActions> faulty{
        {},
        {{{"bob", all + 1}}, {own}},
        {{{"bob", all}, {"carol", 1}}, {}},
        {{{"bob", 0}}, {}},
        {{{"bob", -1}}, {}},
        {{{"bob", 1}}, {own, assets("bob")[0].id}},
        {{}, {own, own}},
        {{}, {own, "0"}},
    };
    // The refusals are caught inside the transaction, which then ends normally. Whatever an action
    // had done before its refusal would therefore be kept, so everything must be checked before
    // the first change.
    backend.transact({}, [&](Call& call) {
        for (const ChainActions& actions : faulty) EXPECT_THROW(transact(call, "alice", actions), Refusal);
        // Added to what bob already has, this amount would not fit in 64 bits.
        EXPECT_THROW(transferTokens(call, std::string(gameAccount), {"bob", INT64_MAX}), Refusal);
        EXPECT_TRUE(transactionsOf(call, "alice").empty());
    });
    EXPECT_EQ(balance("alice"), all);
    EXPECT_EQ(balance("bob"), all);
    EXPECT_EQ(toJson(assets("alice")), toJson(owned));
}

// A second sign-in replaces the key of the first, and a key is good only for the account it was
// given to.
TEST_F(ChainTest, APageSignsOnlyForTheAccountThatSignedIn) {
    const Fields replaced = signIn("alice");
    const Fields alice = signIn("alice");
    signIn("bob");
    const std::vector<Fields> impostors{
        replaced, {{"account", "bob"}, {"key", alice.at("key")}}, {{"account", "rididerare"}, {"key", ""}}};
    for (const Fields& signer : impostors)
        EXPECT_EQ(post("deposit", {{"quantity", "1"}}, signer).status, 401);

    // Among these are the game's own account, a name of two characters, one with a capital, one
    // with markup and one of 13 characters.
    for (const char* name : {"rididerare", "", "ab", "Alice", "guest:1", "<b>x</b>", "thirteenchars"}) {
        EXPECT_FALSE(post("sign-in", {{"account", name}}).ok()) << name;
    }
}

TEST_F(ChainTest, EveryPageSaysThatItIsForPractice) {
    for (const char* path : {"/WEB_WAX/Login", "/WEB_WAX/Transact", "/WEB_ANCHOR/LoginAnchor"}) {
        const std::string page = backend.handle({"GET", path}).body;
        EXPECT_THAT(page, HasSubstr("Practice wallet")) << path;
        // A "{{" would be a placeholder left unfilled, and "://" an absolute address leading out
        // of the page.
        EXPECT_THAT(page, Not(AnyOf(HasSubstr("{{"), HasSubstr("://")))) << path;
    }
}

} // namespace
} // namespace orvanta
