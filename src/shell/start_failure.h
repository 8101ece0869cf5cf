#pragma once

#include "app/settings_file.h"
#include "engine/scene.h"
#include "shell/desktop.h"
#include "shell/scene_bridge.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace orvanta {

/// Whether a window would be seen: the desktop names a display, and Qt is not told to draw offscreen.
bool desktopShown(const Environment& environment = processEnvironment);

/// Why the game cannot start, in a small window of its own, for a player who started it from the desktop
/// and sees no terminal. It is made of the game's kit, with a scene of nothing behind it.
class StartFailureWindow {
public:
    explicit StartFailureWindow(const std::string& message);

    /// None when the window could not be made.
    QQuickWindow* window() const { return window_; }

private:
    SystemTime device_;
    SteadyClock clock_{device_};
    Scene scene_{clock_};
    SceneBridge bridge_{scene_};
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

/// Shows the window until the player closes it. Needs no application yet; makes one of its own.
void showStartFailure(int argc, char** argv, const std::string& message);

} // namespace orvanta
