/*
 * Drives a small scene frame by frame and records what its components go through: start, showing,
 * updates, tasks that wait, handlers called by name and changes to controls. Two probes note their
 * own events, one under a panel that begins hidden and one under the root. Waiting tasks go on
 * when the simulated clock has moved and a frame is run.
 */
#include "engine/component.h"
#include "support/fake_device.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;

struct Probe : Component {
    Probe(Node& parent, std::string name) : Component(parent, std::move(name)) {
        expose("add", &Probe::add);
        expose("failLater", &Probe::failLater);
    }

    void add(int number, const std::string& text) { events.push_back(fmt::format("{} {}", number, text)); }
    Task<> failLater() {
        // Lives in the coroutine's frame, so busy falls when the task ends, also through the
        // exception below.
        const RaisedFlag raised{busy};
        co_await delay(5s);
        throw std::runtime_error("too late");
    }

    void start() override { events.emplace_back("start"); }
    void onShown() override { events.emplace_back("shown"); }
    void onHidden() override { events.emplace_back("hidden"); }
    void update() override {
        // Noted before the hook runs, so an update that throws is still on the list.
        events.emplace_back("update");
        if (onUpdate) onUpdate();
    }

    std::vector<std::string> events;
    std::function<void()> onUpdate;
    bool busy = false;
};

struct SceneTest : testing::Test {
    SceneTest() {
        scene.log().listen([this](const LogLine& line) { logged.push_back(line.text); });
    }

    std::vector<std::string> logged;
    // The scene uses this clock and the components live in the scene, so the order of these
    // members matters.
    SimulatedClock clock;
    Scene scene{clock};
    Panel& panel = scene.add<Panel>(&scene.root(), "panel", hidden);
    Probe& first = scene.add<Probe>(panel, "first");
    Probe& second = scene.add<Probe>(scene.root(), "second");
};

TEST_F(SceneTest, AComponentRunsWhileItsParentsAreActiveFromTheFrameThatShowsIt) {
    scene.frame();
    EXPECT_THAT(first.events, ElementsAre());
    second.onUpdate = [&] { panel.setActive(!panel.active()); };
    scene.frame();
    // Empties the list, so the next check sees the last two frames alone.
    EXPECT_THAT(std::exchange(first.events, {}), ElementsAre("start", "shown", "update"));
    scene.frame();
    scene.frame();
    // In the third frame the first probe updates before the second hides the panel. In the fourth
    // the panel is shown again and the probe still gets its update in that frame. Start isn't
    // repeated.
    EXPECT_THAT(first.events, ElementsAre("update", "hidden", "shown", "update"));
}

TEST_F(SceneTest, FailuresAreLoggedAndStopNothingElse) {
    panel.show();
    first.onUpdate = [] { throw std::runtime_error("broken"); };
    scene.frame();
    EXPECT_EQ(second.events.back(), "update");

    // Without this, later frames would log the failure again.
    first.onUpdate = {};
    second.call("failLater");
    // Two runs now wait for the same five seconds, one called by name and one handed to drop, and
    // the log ends with one "too late".
    scene.drop(second.failLater());
    clock.advance(4999ms);
    scene.frame();
    EXPECT_TRUE(second.busy);
    clock.advance(1ms);
    scene.frame();
    EXPECT_FALSE(second.busy);
    EXPECT_THAT(logged, ElementsAre("broken", "too late"));
}

TEST_F(SceneTest, HandlersAreCalledByNameAndUnknownOnesAreLoud) {
    // The number arrives as a double and is converted for add's int parameter, which gives 3 and
    // not 3.0.
    second.call("add", std::vector<Argument>{3.0, "coins"});
    EXPECT_EQ(second.events.back(), "3 coins");
    EXPECT_THROW(second.call("add"), std::logic_error);
    EXPECT_THROW(second.call("subtract"), std::logic_error);
}

TEST_F(SceneTest, AMissingServiceIsNamedAsInTheSource) {
    try {
        scene.get<SceneTest>();
        FAIL() << "nothing was thrown";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The scene holds no orvanta::(anonymous namespace)::SceneTest.");
    }
}

TEST_F(SceneTest, AReplyAfterItsTaskWasCancelledIsIgnored) {
    const Completion<int> reply;
    int received = 0;
    // Captures nothing and takes its inputs as parameters, because a coroutine keeps copies of its
    // parameters but not of a lambda's captures.
    const auto receive = [](Completion<int> from, int* into) -> Task<> { *into = co_await from.task(); };
    {
        // Destroyed at the end of this block while it waits, so the reply that follows must not
        // resume it.
        const Task<> cancelled = receive(reply, &received);
    }
    reply.resolve(1);
    EXPECT_EQ(received, 0);

    const Completion<int> another;
    scene.run(receive(another, &received));
    another.resolve(2);
    EXPECT_EQ(received, 2) << "resumed at once, with no frame between";
    second.call("failLater"); // Still waiting when the scene ends.
}

TEST_F(SceneTest, ASliderStaysInRangeAndReportsEveryChange) {
    Slider slider{&panel, "slider"};
    std::vector<float> changes;
    slider.onChanged = [&](float value) { changes.push_back(value); };
    slider.setRange(0, 10);
    slider.setValue(12);
    slider.setValue(11);
    slider.setRange(0, 4);
    slider.edit(-1.0);
    // 12 is cut to 10 and reported. 11 is cut to 10 as well, which changes nothing and stays
    // silent. The smaller range then forces 4, and the edit to -1 gives 0.
    EXPECT_THAT(changes, ElementsAre(10, 4, 0));
}

TEST_F(SceneTest, OnlyRealChangesMoveTheRevisionAndARowMayRemoveItself) {
    List<Button> rows{&panel, "rows", 2};
    rows[1].setText("pick");
    const auto revision = panel.revision();
    // Setting the same text again must leave the revision as it is.
    rows[1].setText("pick");
    EXPECT_EQ(panel.revision(), revision);

    // The handler destroys the button whose click is running, so the click must not touch the
    // button after the handler returns.
    rows[1].onClick = [&] { rows.clear(); };
    panel.find("rows/1")->click();
    EXPECT_NE(panel.revision(), revision);
    EXPECT_EQ(panel.find("rows/1"), nullptr);
}

} // namespace
} // namespace orvanta
