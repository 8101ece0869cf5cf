/*
 * Two timers drive one frame step, a steady one and a single-shot one for actions and requests,
 * and each step runs the scene before the window shows it.
 */
#include "shell/frame_loop.h"

#include "engine/scene.h"

namespace orvanta {

FrameLoop::FrameLoop(Scene& scene, const Display& display, GameWindow& window)
    : scene_(scene), display_(display), window_(window) {
    regular_.setTimerType(Qt::PreciseTimer);
    regular_.callOnTimeout([this] { runFrame(); });
    regular_.start();

    // Requests that come before it fires restart it and so merge into one frame.
    prompt_.setSingleShot(true);
    prompt_.callOnTimeout([this] { runFrame(); });
    QObject::connect(&window_.bridge(), &SceneBridge::acted, &prompt_, qOverload<>(&QTimer::start));
    scene_.onFrameAsked([this] { prompt_.start(); });
}

FrameLoop::~FrameLoop() {
    scene_.onFrameAsked({});
}

void FrameLoop::runFrame() {
    const Duration interval = Duration{1s} / std::max(1, display_.targetFrameRate);
    // Setting the interval restarts a running timer, so it is set only on a change.
    if (regular_.intervalAsDuration() != interval) regular_.setInterval(interval);

    // The wake lock is settled before the early return, so minimizing releases it.
    const bool inBackground = window_.window().visibility() == QWindow::Minimized;
    wakeLock_.hold(display_.neverSleep && !inBackground);
    if (inBackground && !display_.runInBackground) return;

    scene_.frame();
    window_.sync();
}

} // namespace orvanta
