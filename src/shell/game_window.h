#pragma once

#include "engine/device.h"
#include "shell/outside_destruction.h"
#include "shell/scene_bridge.h"
#include "shell/web_view_host.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace orvanta {

struct WindowSizes {
    QSize landscape;
    QSize portrait;

    /// The design sizes, made smaller where the screen has no room for them.
    static WindowSizes fitting(const QScreen& screen);
};

/// Shows a game in a window. It runs no frames itself: call `sync` after each.
class GameWindow {
public:
    /// Throws when the scenes cannot be loaded.
    GameWindow(Scene& scene, Display& display, WebViewHost& webViews, WindowSizes sizes);

    /// Shows the game as it is now, and tells it the window's width.
    void sync();

    QQuickWindow& window() const { return *window_; }
    SceneBridge& bridge() { return bridge_; }

private:
    QSize wantedSize() const;
    void turn();
    void fillWindow();

    Display& display_;
    WindowSizes sizes_;
    SceneBridge bridge_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<OutsideDestruction> outsideDestruction_;
    /// The size that the window was last given. Another one is the player's choice, and stays while its
    /// shape suits the screen.
    QSize placed_;
};

} // namespace orvanta
