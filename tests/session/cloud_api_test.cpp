/*
 * Drives CloudApi through scripted answers and checks what the player sees and what goes over the
 * network: the busy flag, the loading screen, the error panel, the retries and the requests around
 * a call. The fixture signs in first, and each test then scripts Probe, makes a call and moves the
 * clock where waiting matters. Call sends one function with its retries, while CallWithUpdate also
 * refreshes the resources before and after it and, unless told otherwise, the inventory. Two
 * further tests cover logged exceptions and the pop-up's scale.
 */
#include "services/protocol.h"
#include "session/cloud_api.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/timer_report.h"
#include "session/utility.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <set>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// A function that only the tests' scripted replies answer.
struct Probe {
    static constexpr std::string_view name = "Probe";
    using Reply = WWW_Response;
    static constexpr std::string_view summary = "";
};

struct ProbeWithText {
    // The same name as Probe, so replies scripted for "Probe" and counts of its requests cover
    // both; the difference is the argument.
    static constexpr std::string_view name = "Probe";
    static constexpr Parameter<std::string> argument{"researchJson", ""};
    using Reply = WWW_Response;
    static constexpr std::string_view summary = "";
};

// Has a name of its own so that it can fail while Probe succeeds.
struct OtherProbe {
    static constexpr std::string_view name = "OtherProbe";
    using Reply = WWW_Response;
    static constexpr std::string_view summary = "";
};

struct CloudApiTest : testing::Test {
    CloudApiTest() {
        game.signInAsGuest();
        // Signing in sends requests too. They are dropped so that the counts and route lists of a
        // test start at its own calls.
        game.network.sent.clear();
    }

    bool busy() { return game.get<Utility>().isLoadingData; }
    bool overlay() { return game.get<Resources>().loadingScreen.active(); }
    std::string codeLine() { return game.get<ErrorHandler>().errorCodeLabel.text(); }

    TestGame game;
    // Must stay below game, because members are initialized in the order of their declaration and
    // this one reads game.
    CloudApi& api = game.get<CloudApi>();
};

TEST_F(CloudApiTest, TriesFourTimesAndBlocksThePlayerOnlyDuringTheFirst) {
    game.network.refuse("Probe", 503);
    // The call is held and not awaited, so the test can look at the game between tries. After 4 s
    // the player is still blocked, after 14 s no longer and without a panel, and after 15 s the
    // call is done and has failed.
    auto call = api.Call<Probe>();
    game.frame();
    game.advance(4s);
    EXPECT_TRUE(busy() && overlay());
    EXPECT_EQ(game.network.lastBody("Probe"), R"({"":null})");
    game.advance(10s);
    EXPECT_FALSE(busy() || overlay());
    EXPECT_EQ(game.errorPanel(), "");
    game.advance(1s);

    ASSERT_TRUE(call.done());
    EXPECT_FALSE(game.await(std::move(call)));
    // The first try and three retries.
    EXPECT_EQ(game.network.count("Probe"), 4);
    EXPECT_EQ(game.errorPanel(), "API Response: El servicio no está disponible temporalmente.");
    EXPECT_EQ(codeLine(), "Error Code: 503");
}

TEST_F(CloudApiTest, AnotherCallThatFailsMeanwhileDoesNotHoldATimerReportBack) {
    TimerReports reports(game.scene());
    std::vector<Instant> starts;
    const auto report = [&]() -> Task<> {
        starts.push_back(game.clock.now());
        co_await api.CallWithUpdate<Probe>({.loadingScreen = false, .updateInventory = false});
    };
    // The report changes nothing, so it is made again a second after it ends.
    game.network.reply("Probe", R"({"body":"unchanged"})");
    // With the second of rest, two starts lie about 3 s apart, which leaves room below the 4 s
    // limit checked at the end.
    game.network.delay("Probe", 2s);
    game.network.refuse("OtherProbe", 503);
    reports.report(0, report);
    // The client is a parameter and not a capture: this lambda is gone at the end of the
    // statement, while its coroutine may go on and would then read captures that no longer exist.
    game.scene().drop([](CloudApi& api) -> Task<> {
        co_await api.Call<OtherProbe>({.maxRetries = 0, .loadingScreen = false});
    }(api));
    // 60 steps of 100 ms make 6 s, enough for a second start. The report is offered at each step,
    // and TimerReports decides when it runs.
    for (int frame = 0; frame < 60; ++frame) {
        game.advance(100ms);
        reports.report(0, report);
    }
    EXPECT_EQ(game.network.count("OtherProbe"), 1);
    ASSERT_GE(starts.size(), 2U);
    EXPECT_LT(starts[1] - starts[0], 4s)
        << "two seconds of the call, and one of rest: no pause for a failure";
}

TEST_F(CloudApiTest, EveryTryOfACallCarriesItsKeyAndTheNextCallANewOne) {
    const auto keys = [&] {
        std::vector<std::string> sent;
        // The exchange empties the list, so each use of keys sees the requests since the last one.
        // Requests without the header are passed over.
        for (const FakeNetwork::Sent& request : std::exchange(game.network.sent, {})) {
            const auto key = request.request.headers.find("Idempotency-Key");
            if (key != request.request.headers.end()) sent.push_back(key->second);
        }
        return sent;
    };
    game.network.refuse("Probe", 503);
    game.await(api.Call<Probe>({.maxRetries = 2}));
    const std::vector<std::string> retried = keys();
    ASSERT_EQ(retried.size(), 3);
    EXPECT_THAT(retried[0], testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(retried, ElementsAre(retried[0], retried[0], retried[0]));

    // Four tries of the bracketed call among its three neighbours, and two plain tries.
    game.await(api.CallWithUpdate<Probe>());
    game.await(game.get<Functions>().call("UpdateResources"));
    game.await(game.get<Functions>().call("UpdateResources"));
    const std::vector<std::string> later = keys();
    EXPECT_EQ(later.size(), 9);
    std::set<std::string> distinct(later.begin(), later.end());
    distinct.insert(retried[0]);
    // Six new keys and the earlier one: the four tries of Probe share one, its three neighbours
    // have one each, and the two plain calls have one each although they name the same function.
    EXPECT_EQ(distinct.size(), 7);
}

TEST_F(CloudApiTest, EachKindOfFailureHasItsPanel) {
    // Without retries each failure gives its panel at once; panel text and code are joined so that
    // one comparison covers both.
    const auto panelAfterOneTry = [&] {
        EXPECT_FALSE(game.await(api.Call<Probe>({.maxRetries = 0})));
        return game.errorPanel() + " " + codeLine();
    };
    game.network.refuse("Probe", 10001);
    EXPECT_EQ(panelAfterOneTry(), "API Response: Ha ocurrido un error inesperado. Error Code: 10001");
    game.network.refuse("Probe", 418);
    EXPECT_EQ(panelAfterOneTry(), "API Response: Ha ocurrido un error. Error Code: 418");
    // The message sent with the status is shown as it is, where the refusals above give a Spanish
    // text.
    game.network.respond("Probe", [](const HttpRequest&) {
        return HttpResponse{500, toJson(ErrorMessage{500, "database or disk is full"})};
    });
    EXPECT_EQ(panelAfterOneTry(), "API Response: database or disk is full Error Code: 500");
    // No status arrives from a cut connection, yet the label shows 400.
    game.network.disconnect("Probe");
    EXPECT_THAT(panelAfterOneTry(), testing::EndsWith("contact the administrator. Error Code: 400"));
}

TEST_F(CloudApiTest, AnEmptyOrGarbledReplyIsNotRetried) {
    // Broken JSON reaches the caller as ReadError and opens no panel, but the blocking must still
    // be lifted. A reply of null is readable: the call gives nothing and the panel opens.
    game.network.reply("Probe", "{oops");
    EXPECT_THROW(game.await(api.Call<Probe>()), ReadError);
    EXPECT_FALSE(busy() || overlay());
    EXPECT_EQ(game.errorPanel(), "");

    game.network.reply("Probe", "null");
    EXPECT_FALSE(game.await(api.Call<Probe>()));
    EXPECT_THAT(game.errorPanel(), StartsWith("API Response: There has been a problem"));
    // One request for each of the two calls, so neither was retried.
    EXPECT_EQ(game.network.count("Probe"), 2);
}

TEST_F(CloudApiTest, CallWithUpdateBracketsTheCallEvenWhenItGivesNothing) {
    game.network.reply("Probe", "");
    EXPECT_FALSE(game.await(api.CallWithUpdate<ProbeWithText>("12")));
    // The refresh after the call runs although Probe gave nothing. The order is part of the check:
    // one update before, then resources, inventory and balance.
    EXPECT_THAT(game.network.routes(), ElementsAre("UpdateResources", "Probe", "GetResources",
                                                   "UpdateInventory", "/v1/economy/balances/827"));
    EXPECT_EQ(game.network.lastBody("Probe"), R"({"researchJson":"12"})");

    game.network.reply("Probe", R"({"body":"a;b"})");
    EXPECT_EQ(game.await(api.CallWithUpdate<Probe>({.updateInventory = false}))->body, "a;b");
    // Still the one from the first call, since the second turned the inventory off.
    EXPECT_EQ(game.network.count("UpdateInventory"), 1);
}

TEST_F(CloudApiTest, ASnapshotWithoutResearchesReplacesNothingAndStopsTheCall) {
    const float iron = game.get<Resources>().amount(Resource::IRON);
    // The text has resources but no researches. Iron must keep its amount, so the part that could
    // be read is not applied on its own, and the error comes before Probe is sent.
    game.network.reply("UpdateResources", R"({"Resources":{"ResourcesValue":[0,1,2,3]}})");
    EXPECT_THROW(game.await(api.CallWithUpdate<Probe>()), ReadError);
    EXPECT_EQ(game.get<Resources>().amount(Resource::IRON), iron);
    EXPECT_EQ(game.network.count("Probe"), 0);
    EXPECT_FALSE(overlay());
}

TEST_F(CloudApiTest, OnlyLoggedExceptionsOpenThePanel) {
    game.scene().log().error("only an error");
    EXPECT_EQ(game.errorPanel(), "");
    game.scene().log().exception(std::runtime_error("boom"));
    // A logged exception has no status of its own and is shown with 422.
    EXPECT_EQ(game.errorPanel() + " " + codeLine(), "Exception: boom Error Code: 422");
    EXPECT_EQ(game.timesLogged("Exception Handler: "), 2);
}

TEST_F(CloudApiTest, TheGamesOwnPopUpDoublesOnASmallScreen) {
    game.get<ErrorMenu>().open("Upgrade", "Not enough gold.");
    // 480 is the last width with the doubled pop-up and 481 the first without. The scale is read
    // after a frame has run with the new width.
    for (const auto [width, scale] : {std::pair{480, 2}, {481, 1}}) {
        game.display.width = width;
        game.frame();
        EXPECT_EQ(game.get<ErrorMenu>().state().scale, scale);
    }
}

} // namespace
} // namespace orvanta
