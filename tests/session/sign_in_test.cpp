/*
 * Checks the way from the title screen into the town, for guests with a device token and for
 * wallet accounts, and what happens when a session later expires, is taken over or cannot be
 * renewed. A test sets replies or failures on the network, starts the sign-in through
 * LoginManagement and moves the clock where waiting matters. Success is read from the game view
 * being active, failure from panels, the log and the requests sent. Restarting a game keeps its
 * preferences and its back end, which is how a return visit is played.
 */
#include "services/authentication.h"
#include "session/layout.h"
#include "session/login_management.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/screens/main_menu_handler.h"
#include "session/screens/session_pop_up.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

bool inTown(TestGame& game) {
    return game.get<Layout>().gameView.active();
}

// The login type has to be set before Upload, which starts the registration. The name is fixed, so
// a second call on the same back end meets an account that exists and leads to a sign-in.
void registerAccount(TestGame& game) {
    game.get<LoginManagement>().SetLoginType(LoginType::cloudWallet);
    game.await(game.get<LoginManagement>().Upload("falcon.wam"));
    game.frame();
}

TEST(SignIn, AGuestReturnsToTheSameTownWithWhatWasProducedMeanwhile) {
    TestGame game;
    game.signInAsGuest();
    const std::string name = game.get<Player>().WaxName;
    const float wood = game.get<Resources>().amount(Resource::WOOD);
    // Without this, two empty names would count as the same town.
    EXPECT_NE(name, "");

    // Ten minutes pass while the game is closed, so the wood must grow by ten times the ratio per
    // minute: a ratio of 12 would add 120.
    game.restart(10min);
    game.signInAsGuest();
    EXPECT_EQ(game.get<Player>().WaxName, name);
    EXPECT_NEAR(game.get<Resources>().amount(Resource::WOOD),
                wood + 10 * game.get<Resources>().totalRatios[1], 0.1);
}

TEST(SignIn, AnUnknownDeviceTokenIsKeptAndThePlayerToldOnceOfTheNewTown) {
    constexpr auto tokenKey = "GuestDeviceToken";
    constexpr auto newTown = "A new town: The town that this device played before was not found";
    TestGame game;
    // Of a form that this back end does not hand out, so it answers with a token of its own.
    game.preferences.values[tokenKey] = "from another server";
    game.signInAsGuest();
    EXPECT_NE(game.preferences.read(tokenKey), "from another server");
    // The replaced token is set aside and not lost, so the old town could still be found by it.
    EXPECT_THAT(game.preferences.earlier(tokenKey), testing::ElementsAre("from another server"));
    EXPECT_THAT(game.errorMenu(), testing::StartsWith(newTown));

    game.get<ErrorMenu>().close();
    // A second start with the new token finds its town, so the message must not appear again.
    game.restart();
    game.signInAsGuest();
    EXPECT_EQ(game.errorMenu(), "");

    // A back end whose data was lost keeps the token but begins a new town for it.
    TestGame elsewhere(2);
    // Copied before the sign-in, so the other back end is offered a token of the right form for
    // which it has no town.
    elsewhere.preferences = game.preferences;
    elsewhere.signInAsGuest();
    // Here the token stays the same, unlike above, and only the message tells the player of the
    // change.
    EXPECT_EQ(elsewhere.preferences.read(tokenKey), game.preferences.read(tokenKey));
    EXPECT_THAT(elsewhere.errorMenu(), testing::StartsWith(newTown));
}

TEST(SignIn, AnUnreachableBackEndLeadsToTheErrorPanelAndTheButtonWorksAgain) {
    TestGame game;
    // Keeps the working handler so that it can be put back below, while each request that reaches
    // the fallback is refused.
    const auto reachable = std::exchange(game.network.fallback,
                                         [](const HttpRequest&) { return HttpResponse{.error = "refused"}; });
    // Restarted so that the start itself meets the unreachable server. That failure is only
    // logged, and the panel appears once the player taps.
    game.restart();
    EXPECT_EQ(game.timesLogged("[LoginManagement] HostedServices init failed: "), 1);
    game.tap("LoginManagement", "PlayAsDevice");
    EXPECT_EQ(game.errorPanel(), "Exception: The server could not be reached: refused");
    EXPECT_TRUE(game.get<MainMenuHandler>().AsDeviceButton.active());

    game.network.fallback = reachable;
    // The same game signs in without another restart, so the failed try has left nothing behind
    // that blocks it.
    game.signInAsGuest();
}

/// A guest's sign-in that the back end turns away, as it does when its queue is full, so many times.
struct BusySignIn {
    using RetryAfter = std::function<std::string(Instant now)>;

    // The handler set here keeps a pointer to this object and a reference to the game, so the
    // object must stay in place for as long as the game sends requests.
    explicit BusySignIn(
        TestGame& game, int times, int status = 503, RetryAfter retryAfter = [](Instant) { return "2"; })
        : turnsLeft(times) {
        game.network.fallback = [&game, this, status, retryAfter](const HttpRequest& request) {
            const bool signIn = request.url.ends_with("/v1/auth/anonymous");
            // Noted for each sign-in, also the one let through, so its distance from the last
            // refusal gives the time waited.
            if (signIn) lastTry = game.clock.now();
            // Other requests go through untouched, as do sign-ins once the refusals are used up.
            if (!signIn || turnsLeft == 0) return game.network.forward(request);
            --turnsLeft;
            tries.push_back(game.clock.now());
            return HttpResponse{
                .status = status,
                .body = toJson(ErrorMessage{status, "Too many sign-ins at once. Try again shortly."}),
                .contentType = "application/json",
                .headers = {{"retry-after", retryAfter(game.clock.now())}}};
        };
    }

    // Counts down to zero. With 2, the first two sign-ins are refused and the third reaches the
    // back end.
    int turnsLeft;
    /// Of those turned away.
    std::vector<Instant> tries;
    Instant lastTry;
};

TEST(SignIn, ABusyBackEndIsWaitedForWithACalmLineAndTriedAgainByItself) {
    // Both statuses mean that the server is busy and must be handled alike.
    for (const int status : {503, 429}) {
        TestGame game;
        BusySignIn busy(game, 2, status);
        auto& title = game.get<MainMenuHandler>();
        game.tap("LoginManagement", "PlayAsDevice");
        EXPECT_EQ(title.busyText.text(), "The server is busy. Trying again in 2 s.");
        EXPECT_TRUE(title.busyText.active());
        // The text counts down with the clock, so after one of the two seconds it names the one
        // that is left.
        game.advance(1s);
        EXPECT_EQ(title.busyText.text(), "The server is busy. Trying again in 1 s.");
        game.advanceUntil([&] { return inTown(game); }, 1min);
        EXPECT_EQ(game.errorPanel(), "") << status;
        EXPECT_FALSE(title.busyText.active());
        ASSERT_EQ(busy.tries.size(), 2U);
        // The tries fall at 0, 2 and 4 s, and the last is let in. So two refusals are recorded,
        // exactly the asked 2 s apart.
        EXPECT_EQ(busy.tries[1] - busy.tries[0], 2s);
    }
}

/// "Mon, 05 Jan 2026 09:00:02 GMT", as a server writes the moment in a header.
std::string httpDate(Instant moment) {
    // Begins with Sunday, because c_encoding counts Sunday as 0. Months count from 1, hence the
    // subtraction below: January is 1 and takes the entry at 0.
    constexpr std::array days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A weekday and a calendar date are both made from whole days, so the time of day is cut off
    // first.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    return fmt::format("{}, {} {} {} {} GMT", days.at(std::chrono::weekday{day}.c_encoding()),
                       formatDate(moment, "dd"), months.at(unsigned{date.month()} - 1),
                       formatDate(moment, "yyyy"), formatDate(moment, "HH:mm:ss"));
}

TEST(SignIn, ABusyBackEndIsWaitedForAsItAsksInSecondsOrUntilADateButNotLongerThanHalfAMinute) {
    struct Case {
        std::string_view name;
        BusySignIn::RetryAfter retryAfter;
        // Empty where the game must not wait at all but report the refusal at once.
        std::optional<Duration> waited;
    };
    // The header may hold seconds or a date. A date gone by means trying again without delay,
    // while 31 s lies just beyond the longest wait, in either form.
    const Case cases[] = {
        {"3 seconds", [](Instant) { return "3"; }, 3s},
        {"a date 3 s on", [](Instant now) { return httpDate(now + 3s); }, 3s},
        {"a date gone by", [](Instant now) { return httpDate(now - 1h); }, 0s},
        {"31 seconds", [](Instant) { return "31"; }, std::nullopt},
        {"a date 31 s on", [](Instant now) { return httpDate(now + 31s); }, std::nullopt},
    };
    for (const Case& busyCase : cases) {
        SCOPED_TRACE(busyCase.name);
        TestGame game;
        BusySignIn busy(game, 1, 503, busyCase.retryAfter);
        game.tap("LoginManagement", "PlayAsDevice");
        // Nothing is advanced here, so the panel must stand directly after the tap.
        if (!busyCase.waited) {
            // Longer than the game waits: the player is told at once, and may try again.
            EXPECT_EQ(game.errorPanel(), "API Response: Too many sign-ins at once. Try again shortly.");
            EXPECT_FALSE(game.get<MainMenuHandler>().busyText.active());
            EXPECT_EQ(busy.tries.size(), 1U);
            continue;
        }
        game.advanceUntil([&] { return inTown(game); }, 1min);
        EXPECT_EQ(game.errorPanel(), "");
        ASSERT_EQ(busy.tries.size(), 1U);
        // A refusal at 09:00:00 and a try let through at 09:00:03 give 3 s. The comparison is
        // exact, so a wait one second longer fails.
        EXPECT_EQ(busy.lastTry - busy.tries[0], *busyCase.waited);
    }
}

TEST(SignIn, ABackEndThatStaysBusyIsLeftAfterFiveTriesWithAPanelThatSaysSo) {
    TestGame game;
    // More refusals than the game will ever meet, so it is the game that gives up and not the
    // server that gives in.
    BusySignIn busy(game, 100);
    game.tap("LoginManagement", "PlayAsDevice");
    // Five tries with 2 s between them take 8 s, so a minute leaves ample time for a sixth, which
    // must not come.
    game.advance(1min);
    EXPECT_EQ(busy.tries.size(), 5U);
    EXPECT_EQ(game.errorPanel(), "API Response: Too many sign-ins at once. Try again shortly.");
    EXPECT_EQ(game.get<ErrorHandler>().errorCodeLabel.text(), "Error Code: 503");
    EXPECT_FALSE(game.get<MainMenuHandler>().busyText.active());
    EXPECT_TRUE(game.get<MainMenuHandler>().AsDeviceButton.active());
}

TEST(SignIn, TheGateReadsAllSwitchesAndShowsOneReason) {
    struct Case {
        const char* login;
        const char* version;
        bool disabled, outdated, loads;
    };
    // The login switch is read without regard to case or surrounding spaces, but the version must
    // match exactly: a small v or a trailing space counts as outdated. In the last case both
    // reasons apply, and only the disabled login is shown.
    for (const Case& gate : {Case{" TRUE ", "V11.0.0", false, false, true},
                             {"true", "v11.0.0", false, true, false},
                             {"true", "V11.0.0 ", false, true, false},
                             {"False", "V12", true, false, false}}) {
        SCOPED_TRACE(gate.version);
        TestGame game;
        game.network.reply("GetEnableLogin", gate.login);
        game.network.reply("GetCurrentVersion", gate.version);
        game.network.reply("GetEnableWithdraw", "false");
        game.tap("LoginManagement", "PlayAsDevice");
        const auto& login = game.get<LoginManagement>();
        EXPECT_EQ(login.enableLoginPanel.active(), gate.disabled);
        EXPECT_EQ(login.differentVersionPanel.active(), gate.outdated);
        EXPECT_EQ(inTown(game), gate.loads);
        EXPECT_FALSE(login.enableWithdraw);
    }
}

TEST(SignIn, TheSwitchesAreLoggedAsTheyCameAlsoWhenTheyCannotBeRead) {
    TestGame game;
    // The spaces must survive in the log. The line below therefore has two before TRUE, one from
    // the message and one from the reply.
    game.network.reply("GetEnableLogin", " TRUE ");
    // Cannot be read as a switch, so the sign-in stops, yet the reply is still logged.
    game.network.reply("GetEnableWithdraw", "yes");
    game.tap("LoginManagement", "PlayAsDevice");
    EXPECT_EQ(game.timesLogged("Enable login config:  TRUE "), 1);
    EXPECT_EQ(game.timesLogged("Enable Withdraw config: yes"), 1);
    EXPECT_FALSE(inTown(game));
}

TEST(SignIn, AWalletAccountIsSignedUpThenInAndItsNameIsRepaired) {
    TestGame game;
    registerAccount(game);
    EXPECT_TRUE(inTown(game));
    EXPECT_EQ(game.network.count("/v1/auth/sign-up"), 1);
    // Spoils the stored name, so that the next sign-in has something to repair.
    game.await(game.get<Authentication>().updatePlayerName("other"));

    game.restart();
    registerAccount(game);
    EXPECT_TRUE(inTown(game));
    EXPECT_EQ(game.network.count("/v1/auth/sign-in"), 1);
    // Only the start is compared, so the name may carry an ending after the account's own.
    EXPECT_THAT(game.await(game.get<Authentication>().getPlayerName()), testing::StartsWith("falcon.wam"));
}

TEST(SignIn, AnyOtherRegistrationReplyLeadsNowhere) {
    TestGame game;
    // A success status is not enough: the text in the body is not one that the game goes on from.
    game.network.reply("/prod/userManagement", R"({"statusCode":200,"body":"created"})");
    registerAccount(game);
    game.network.disconnect("/prod/userManagement");
    registerAccount(game);
    // The registration is still the last request, so neither the odd reply nor the broken
    // connection led on to authentication.
    EXPECT_EQ(game.network.routes().back(), "/prod/userManagement");
    EXPECT_EQ(game.errorPanel(), "");
}

TEST(SignIn, TestModeSkipsTheGateForASignInButNotForASignUp) {
    TestGame game;
    game.network.reply("GetEnableLogin", "false");
    // The order matters. The first pass meets a new account, whose sign-up stays behind the closed
    // gate; the second finds the name registered and signs in.
    for (const bool loads : {false, true}) {
        game.restart();
        // Set again after each restart, before the registration that reads it.
        game.get<LoginManagement>().testSignIn = true;
        registerAccount(game);
        EXPECT_EQ(inTown(game), loads);
    }
}

TEST(SignIn, AnExpiredWalletSessionIsResetAtMostEveryFiveSeconds) {
    TestGame game;
    registerAccount(game);
    game.network.disconnect("/v1/auth/sign-in");
    game.skip(48h);
    // With tries at most every 5 s, nine seconds have room for two, at about 0 and 5 s. A third
    // would fall due only at 10 s.
    game.advance(9s);
    EXPECT_EQ(game.timesLogged("EXPIRED"), 2);

    game.network.restore("/v1/auth/sign-in");
    game.network.sent.clear();
    // Twenty seconds would allow several resets, so a single sign-in shows that they end once one
    // succeeds.
    game.advance(20s);
    EXPECT_EQ(game.network.count("/v1/auth/sign-in"), 1);
    // The new session has to be announced as the current one, or the check below would find it in
    // use elsewhere.
    EXPECT_EQ(game.network.count("SaveLastID"), 1);
    EXPECT_TRUE(game.await(game.get<Resources>().holdsSession()));
}

TEST(SignIn, ACallMadeAsTheSessionExpiresWaitsForTheNewOne) {
    TestGame game;
    registerAccount(game);
    // Moves the clock without drawing a frame, so the call itself is the first to meet the expired
    // session.
    game.clock.advance(48h);
    EXPECT_EQ(game.send("GetCurrentVersion"), "V11.0.0");
}

TEST(SignIn, ASecondRunTakesTheSessionOver) {
    // Both games share one world, so they sign in to the same account on the same back end.
    TestWorld world;
    TestGame first{world};
    TestGame second{world};
    registerAccount(first);
    // The later sign-in wins. The first game learns of it only when it asks, and then shows the
    // pop-up.
    registerAccount(second);
    EXPECT_TRUE(second.await(second.get<Resources>().holdsSession()));
    EXPECT_FALSE(first.await(first.get<Resources>().holdsSession()));
    EXPECT_TRUE(first.get<SessionPopUp>().active());
}

TEST(SignIn, AGuestWhoseSessionCannotBeRenewedIsToldToRestartAndNothingIsSentWithIt) {
    TestGame game;
    game.signInAsGuest();
    // Each renewal is turned away, so the session runs out for good during the two hours that
    // follow.
    game.network.respond("/v1/auth/renew", [](const HttpRequest&) {
        return HttpResponse{statusUnauthorized, toJson(ErrorMessage{statusUnauthorized, "Unknown."})};
    });
    game.skip(2h);
    ASSERT_TRUE(game.get<Authentication>().expired());
    EXPECT_TRUE(game.get<SessionPopUp>().active());
    EXPECT_EQ(game.get<SessionPopUp>().header.text(), "Session ended");

    // Closed by the player, so the last check can show that a minute of further play does not open
    // it again.
    game.tap("SessionPopUp", "close");
    game.network.sent.clear();
    game.advance(1min);
    // The call must fail and not go out with the expired session.
    EXPECT_THROW(game.await(game.get<Functions>().call("GetCurrentVersion")), RequestFailure);
    // Covers what the game sends by itself in that minute as well as the call above.
    for (const auto& [route, request] : game.network.sent)
        EXPECT_FALSE(request.headers.contains("Authorization")) << route;
    EXPECT_FALSE(game.get<SessionPopUp>().active());
}

TEST(SignIn, NoSecretReachesTheLog) {
    TestGame game;
    game.signInAsGuest();
    // A guest and then a wallet account are used, so the tokens of both kinds of sign-in are among
    // those looked for.
    game.restart();
    registerAccount(game);
    std::vector<std::string> secrets{game.settings.apiKey, game.settings.signInPassword,
                                     game.preferences.read("GuestDeviceToken").value()};
    // Not const, because operator[] on the headers is not a const operation. The check before it
    // keeps it from adding an empty entry.
    for (auto& [route, request] : game.network.sent) {
        if (request.headers.contains("Authorization"))
            secrets.push_back(request.headers["Authorization"].substr(7));
    }
    // Searched for at the very end, so the log of both sign-ins is covered.
    for (const std::string& secret : secrets) EXPECT_EQ(game.timesLogged(secret), 0);
}

} // namespace
} // namespace orvanta
