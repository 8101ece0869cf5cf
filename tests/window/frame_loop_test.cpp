/*
 * Checks that a frame asked for through the scene runs without waiting for the next tick, by
 * counting updates in a component.
 */
#include "engine/component.h"
#include "engine/device.h"
#include "shell/frame_loop.h"
#include "window/window_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct FrameCounter : Component {
    explicit FrameCounter(Node& parent) : Component(parent, "FrameCounter") {}
    void update() override { ++frames; }
    int frames = 0;
};

/// Lets the event loop run for a while.
void runEventsFor(std::chrono::milliseconds span) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < span.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(FrameLoop, RunsAFrameAskedForWithoutWaitingForTheTick) {
    TestGame game;
    WindowDriver player(game);
    auto& counter = game.scene().add<FrameCounter>(game.scene().root());
    // At one frame a second, ticks lie about 1000 ms apart. The 100 ms spans below are too short
    // to reach the next one, so the extra frame has to come from askForFrame().
    const Display slow{.targetFrameRate = 1};
    FrameLoop frames(game.scene(), slow, player.window());
    runEventsFor(std::chrono::milliseconds{100});
    const int ticked = counter.frames;
    ASSERT_GE(ticked, 1);

    game.scene().askForFrame();
    runEventsFor(std::chrono::milliseconds{100});
    // The exact count also fails if one request runs two frames.
    EXPECT_EQ(counter.frames, ticked + 1);
}

} // namespace
} // namespace orvanta
