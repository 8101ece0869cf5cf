#pragma once

#include "backend/backend.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "services/functions.h"
#include "services/settings.h"
#include "support/fake_device.h"
#include "support/fake_network.h"
#include "support/fake_web_views.h"
#include "support/scratch_folder.h"

namespace orvanta {

/// A name as a label draws it: typed text in its colour, as "<color=#FF0000>Falcon</color>".
inline std::string drawnName(const Label& label) {
    const NodeState& state = label.state();
    if (!state.literal && !state.text.empty()) return "<not typed text> " + state.text;
    return state.color.empty() ? state.text : "<color=" + state.color + ">" + state.text + "</color>";
}

/// A clock and a real back end with its database in memory. Several games can share one.
struct TestWorld {
    static constexpr auto apiKey = "test-api-key";

    /// A save on disk outlives its back end, so that the world may be reopened.
    explicit TestWorld(std::uint64_t seed = 1, Rulebook rulebook = gameRulebook(), bool onDisk = false);

    /// Closes the back end, which keeps its clock's moment, lets the action change the device while it is
    /// closed, and opens it again from the same save, as a new run of the game does. Needs a save on disk.
    void reopen(const std::function<void()>& whileClosed);

    SimulatedClock clock;
    /// Seeds the games, so that each run has a session id of its own.
    Random random;

private:
    std::optional<ScratchFolder> folder_;
    BackendOptions options_;
    Rulebook rulebook_;
    std::optional<Backend> opened_;

public:
    /// The same back end across `reopen`.
    Backend& backend;
};

/// The real game on one device, against the real back end, on a simulated clock. It starts on the title
/// screen. Whatever acts on the game returns once all that can happen without time passing has happened.
class TestGame {
public:
    /// With the save on disk, the game may be restarted as a program.
    explicit TestGame(std::uint64_t seed = 1, bool saveOnDisk = false);
    explicit TestGame(TestWorld& sharedWorld);
    ~TestGame();

    Scene& scene() { return *scene_; }
    template <class T>
    T& get() {
        return scene_->get<T>();
    }

    /// From the title screen to the town. Throws if the town does not open.
    void signInAsGuest();
    /// The same through the cloud wallet's page. A new account holds OZMAR and the starter collection.
    void signInWithWallet(const std::string& account = "alice.wam");
    /// Closes the game, and opens it again on the title screen after some time.
    void restart(Duration away = {});
    /// Closes the game and its back end, lets the action change the device, as putting its clock back, and
    /// opens both again, as a new run of the program does. Needs a world of its own, saved on disk.
    void restartProgram(const std::function<void()>& whileClosed);

    /// Runs frames and answers requests until the game is at rest.
    void frame();
    /// Lets time pass with the game running: a frame a second, or fewer when it is a long time.
    void advance(Duration duration);
    /// Lets time pass between two frames, as when the game is in the background.
    void skip(Duration duration);

    /// Calls a handler as the scene does: `game.tap("BuildingUpgrade", "changeMenu", 2)`.
    template <class... Args>
    void tap(std::string_view component, std::string_view handler, Args... arguments) {
        call(component, handler, {toArgument(arguments)...});
    }
    /// Throws if the button is hidden or disabled.
    void tap(Button& button);

    /// Lets time pass until the task has ended, and gives its result or throws its failure.
    template <class T>
    T await(Task<T> task) {
        advanceUntil([&] { return task.done(); });
        return task.await_resume();
    }
    /// Throws if the condition does not come true in time.
    void advanceUntil(const std::function<bool()>& condition, Duration limit = 5min);

    /// Changes the player's state on the back end; the game then reads snapshot, inventory and gold anew.
    void arrange(const std::function<void(Call&)>& action);
    /// Looks at, or changes, the player's state on the back end behind the game's back.
    void inspect(const std::function<void(Call&)>& action);
    /// The balance on the back end, in hundredths.
    std::int64_t gold();
    void setGold(std::int64_t hundredths);

    /// Calls a server function with none of the game's checks, and gives its reply.
    std::string send(std::string endpoint, std::string name = {}, FunctionValue value = {});
    /// The same, but gives the error code with which it is refused, or 0.
    int refusalOf(std::string endpoint, std::string name = {}, FunctionValue value = {});

    /// "header: message" of the panel for back-end failures and exceptions; empty while it is closed.
    std::string errorPanel();
    /// The same for the pop-up of the game's own checks.
    std::string errorMenu();
    int timesLogged(std::string_view text) const;
    const PlayerId& playerId();

private:
    std::unique_ptr<TestWorld> ownWorld_;

public:
    TestWorld& world;
    SimulatedClock& clock = world.clock;
    FakeNetwork network{world.backend, clock};
    MemoryPreferences preferences;
    RecordingBrowser browser;
    RecordingAudio music;
    /// The wallet pages. After `approve()` or `refuse()`, the next `frame()` brings the answer to the game.
    FakeWebViews web{world.backend};
    Display display;
    /// Read when the game opens, so a change needs a `restart`.
    Settings settings;
    std::vector<LogLine> log;

private:
    static Argument toArgument(double number) { return number; }
    static Argument toArgument(std::string text) { return text; }

    void open();
    void call(std::string_view component, std::string_view handler, const std::vector<Argument>& arguments);
    void expectTown();

    Random random_{world.random.next()};
    SeededEntropy entropy_{world.random.next()};
    std::unique_ptr<Scene> scene_;
};

} // namespace orvanta
