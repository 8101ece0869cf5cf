#pragma once

#include "shell/game_window.h"
#include "shell/wake_lock.h"

#include <QTimer>

namespace orvanta {

/// Runs a game's frames at the rate it asks for, and one more right after anything the player does or when
/// the game asks for one.
class FrameLoop {
public:
    FrameLoop(Scene& scene, const Display& display, GameWindow& window);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

private:
    void runFrame();

    Scene& scene_;
    const Display& display_;
    GameWindow& window_;
    WakeLock wakeLock_;
    QTimer regular_;
    QTimer prompt_;
};

} // namespace orvanta
