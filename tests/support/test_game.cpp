/*
 * Runs whole games against a back end in the same process, on simulated time. A TestWorld holds
 * the clock, the back end and its save; a TestGame builds a scene on a world of its own or a
 * shared one and plays the user. Taps and calls end in `frame`, which runs the scene, the web
 * views and the network until they settle, so a test can check the outcome at once.
 */
#include "support/test_game.h"

#include "app/game.h"
#include "app/settings_file.h"
#include "services/authentication.h"
#include "session/layout.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"

#include <algorithm>

namespace orvanta {
namespace {

// The API key is the one that TestWorld hands to its back end.
Settings testSettings() {
    return withLocalBackend({.apiKey = TestWorld::apiKey, .signInPassword = "test-sign-in-password"},
                            std::string{FakeNetwork::address});
}

} // namespace

// Members are initialized in the order the class declares them, whatever the order here. `random`
// and `folder_` must come before `options_`, and `options_`, `clock` and `rulebook_` before
// `opened_`, which `backend` refers to.
TestWorld::TestWorld(std::uint64_t seed, Rulebook rulebook, bool onDisk)
    : random(seed), folder_(onDisk ? std::optional<ScratchFolder>(std::in_place) : std::nullopt),
      options_{.databasePath = folder_ ? folder_->path / "save.db" : ":memory:",
               .apiKey = apiKey,
               .seed = random.next(),
               .quickPasswordHash = true},
      rulebook_(std::move(rulebook)), opened_(std::in_place, options_, clock, rulebook_), backend(*opened_) {}

void TestWorld::reopen(const std::function<void()>& whileClosed) {
    if (!folder_) throw std::logic_error("A save in memory ends with its back end.");
    // The old back end is destroyed first, so `whileClosed` finds the save with no back end using
    // it.
    opened_.reset();
    whileClosed();
    clock.startAnotherRun();
    // In the same place, so that every reference to the back end reaches the new one.
    opened_.emplace(options_, clock, rulebook_);
}

TestGame::TestGame(std::uint64_t seed, bool saveOnDisk)
    : ownWorld_(std::make_unique<TestWorld>(seed, gameRulebook(), saveOnDisk)), world(*ownWorld_),
      settings(testSettings()) {
    open();
}

// `ownWorld_` stays null here, which is how `restartProgram` knows that the back end is shared.
TestGame::TestGame(TestWorld& sharedWorld) : world(sharedWorld), settings(testSettings()) {
    open();
}

TestGame::~TestGame() = default;

void TestGame::open() {
    // Display and music start afresh with each run, while the preferences, the requests sent and
    // the log carry over.
    display = {};
    music = {};
    scene_ = std::make_unique<Scene>(clock);
    // Listening starts before the game is assembled, so that lines logged during assembly are kept
    // too.
    scene_->log().listen([this](const LogLine& line) { log.push_back(line); });
    assembleGame(*scene_, settings, {network, preferences, browser, display, random_, entropy_, web, music});
    frame();
}

void TestGame::restart(Duration away) {
    // The scene and its requests go before the clock moves, so nothing of the old run sees the
    // time away.
    scene_.reset();
    network.hangUp();
    clock.advance(away);
    open();
}

void TestGame::restartProgram(const std::function<void()>& whileClosed) {
    if (!ownWorld_) throw std::logic_error("Other games share this world's back end.");
    scene_.reset();
    network.hangUp();
    world.reopen(whileClosed);
    open();
}

void TestGame::signInAsGuest() {
    tap("LoginManagement", "PlayAsDevice");
    expectTown();
}

void TestGame::signInWithWallet(const std::string& account) {
    tap("LoginManagement", "CloudWalletLogin");
    web.signIn(account);
    // The sign-in only sets the page's answer; the game learns of it when it polls in these
    // frames.
    frame();
    expectTown();
}

void TestGame::expectTown() {
    if (!get<Layout>().gameView.active()) throw std::runtime_error("The town did not open. " + errorPanel());
}

void TestGame::frame() {
    // Two quiet frames: one component may leave a request that an earlier one serves.
    constexpr int mostFrames = 100;
    // A delivered request or a closed page sets the count back to 0. If only the second frame
    // delivers something, the loop ends after the fourth.
    for (int frames = 0, quiet = 0; quiet < 2; ++frames) {
        if (frames == mostFrames) {
            throw std::runtime_error(network.sent.empty()
                                         ? "The game never settles"
                                         : "The game keeps sending " + network.sent.back().route);
        }
        scene_->frame();
        const bool pageClosed = web.deliver();
        // `deliver` stands first in the condition so that it runs even when a page has closed. It
        // also follows the web views, so a request sent on a page's answer can go out in the same
        // round.
        quiet = network.deliver() || pageClosed ? 0 : quiet + 1;
    }
}

void TestGame::advance(Duration duration) {
    constexpr int mostSteps = 100;
    // Whole seconds, in at most 100 steps: an hour goes in steps of 36 s, and 30 s in steps of 1
    // s. The last step is cut short where needed, so the total is exact. A duration of zero runs
    // no frame.
    const Duration step =
        std::max<Duration>(1s, std::chrono::ceil<std::chrono::seconds>(duration / mostSteps));
    for (Duration left = duration; left > 0s; left -= step) skip(std::min(step, left));
}

void TestGame::skip(Duration duration) {
    clock.advance(duration);
    frame();
}

void TestGame::advanceUntil(const std::function<bool()>& condition, Duration limit) {
    const Instant deadline = clock.now() + limit;
    // The condition is checked before the deadline, so with a limit of 5 s it gets a last look at
    // 5 s before this throws.
    for (frame(); !condition(); skip(1s)) {
        if (clock.now() >= deadline) throw std::runtime_error("Waited in vain. " + errorPanel());
    }
}

void TestGame::call(std::string_view component, std::string_view handler,
                    const std::vector<Argument>& arguments) {
    Component* target = scene_->findComponent(component);
    if (!target) throw std::logic_error(fmt::format("The scene has no component {}.", component));
    target->call(handler, arguments);
    frame();
}

void TestGame::tap(Button& button) {
    // A player could not tap a hidden or disabled button, so the test must not either; the hint in
    // the message helps to tell why.
    if (!button.activeInHierarchy() || !button.enabled()) {
        throw std::logic_error(
            fmt::format("The button {} cannot be tapped. {}", button.name(), button.state().hint));
    }
    scene_->guard(button.name(), [&] { button.click(); });
    frame();
}

// Works on the back end's data directly, as this player and without a request. The game is not
// told of any change.
void TestGame::inspect(const std::function<void(Call&)>& action) {
    world.backend.transact(playerId(), action);
}

// After the change the game fetches resources, inventory and balance again; otherwise it would go
// on with what it fetched before.
void TestGame::arrange(const std::function<void(Call&)>& action) {
    inspect(action);
    await(get<Resources>().updateResources());
    await(get<Player>().getInventory());
    await(get<Resources>().getPlayerBalance());
}

// The balance in the back end, which may differ from what the game shows.
std::int64_t TestGame::gold() {
    std::int64_t balance = 0;
    inspect([&](Call& call) { balance = call.gold(); });
    return balance;
}

void TestGame::setGold(std::int64_t hundredths) {
    arrange([&](Call& call) {
        // Empties the balance first, so that the payment alone decides it: with 1,200 held,
        // setGold(5000) charges 1,200 and pays 5,000. Both happen in one call.
        call.charge(call.gold(), "test");
        call.pay(hundredths, "test");
    });
}

std::string TestGame::send(std::string endpoint, std::string name, FunctionValue value) {
    return await(get<Functions>().call(std::move(endpoint), std::move(name), std::move(value)));
}

// Returns 0 if the call succeeds. Only a FunctionError is turned into a code; other exceptions
// pass through to the test.
int TestGame::refusalOf(std::string endpoint, std::string name, FunctionValue value) {
    try {
        send(std::move(endpoint), std::move(name), std::move(value));
        return 0;
    } catch (const FunctionError& error) {
        return error.code;
    }
}

std::string TestGame::errorPanel() {
    const auto& panel = get<ErrorHandler>();
    return panel.errorMenu.active() ? panel.headerLabel.text() + ": " + panel.messageLabel.text() : "";
}

std::string TestGame::errorMenu() {
    const auto& menu = get<ErrorMenu>();
    return menu.active() ? menu.headerText + ": " + menu.errorText : "";
}

// Counts lines, not occurrences, so a line that holds the text twice counts once. Lines from
// before a restart count too.
int TestGame::timesLogged(std::string_view text) const {
    const auto holdsText = [&](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(log, holdsText));
}

const PlayerId& TestGame::playerId() {
    return get<Authentication>().playerId();
}

} // namespace orvanta
