#pragma once

#include "backend/server.h"
#include "window/window_driver.h"

#include <QPoint>

namespace orvanta {

/// For as long as it lives, the game opens the real wallet pages in place of the fake ones: served over
/// loopback by the test's back end, shown by Qt WebEngine, and played with real mouse and key events.
///
/// An element is named by a CSS selector. An action waits for it in real time, while the game's clock
/// stands still, and throws if it does not show up.
class WalletDriver {
public:
    WalletDriver(TestGame& game, WindowDriver& window);
    ~WalletDriver();

    /// Returns once the element has been drawn, and so is fit for a screenshot.
    void waitFor(const std::string& selector);
    void click(const std::string& selector);
    /// Clicks the right part of an element twice, 70 ms apart, as a quick double click does; the page has
    /// shown the element `between` before the second click comes.
    void doubleClick(const std::string& selector, const std::string& between);
    /// Replaces the text of a field, key by key.
    void type(const std::string& selector, const std::string& text);
    std::string read(const std::string& selector);
    /// Runs a script in the page, and gives its result.
    std::string evaluate(const std::string& script);

    // Each of these plays the open page to its end, and returns once the game has taken its answer.
    void signIn(const std::string& account);
    void approve();
    void refuse();

private:
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    void waitForDrawing();
    /// In the window, a point of the element: its middle, or so far across it.
    QPoint pointOf(const std::string& selector, double across = 0.5);
    void finishWith(const std::string& button);

    TestGame& game_;
    WindowDriver& window_;
    BackendServer server_;
};

} // namespace orvanta
