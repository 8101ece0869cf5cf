#pragma once

#include "support/test_game.h"

#include <filesystem>
#include <functional>
#include <memory>

class QPoint;
class QQuickItem;

namespace orvanta {

class GameWindow;

struct WindowSize {
    int width = 1280;
    int height = 720;
};

/// Puts the real scenes over a test's game, and plays them with real mouse and key events.
///
/// A control is named by its `objectName`, or else by a caption on it. Only what lies in front of every
/// modal panel counts, and `nth` picks among equals in reading order. An action throws, saying why, when its
/// control is missing, disabled or covered. Any QML warning fails the test.
class WindowDriver {
public:
    explicit WindowDriver(TestGame& game, WindowSize size = {});
    virtual ~WindowDriver();

    /// Scrolls the control into view if need be, and clicks its centre.
    void tap(const std::string& name, int nth = 0);
    /// What the second of two clicks did.
    struct SecondClick {
        /// The nodes and handlers it used.
        std::vector<std::string> acted;
        std::int64_t goldMoved = 0;
    };
    /// Clicks twice, with so many milliseconds from the first release to the second press, and each press
    /// held for `held` milliseconds; the back end answers the first click before the second comes.
    SecondClick clickTwice(const std::string& name, int gap, int nth = 0, int held = 0);
    /// Clicks twice, 70 ms apart, as a quick double click does. Throws when the second click acts, or the
    /// player's gold moves with it.
    void doubleTap(const std::string& name, int nth = 0);
    /// From now on, wherever a tap's click moves the player's gold, `tap` clicks once more, 70 ms after the
    /// release, as a quick double click does, and throws when that second click acts or moves gold.
    void doubleClickWhatMovesGold() { doubleClicksGold_ = true; }
    /// Replaces the text of a field, key by key.
    void type(const std::string& name, const std::string& text, int nth = 0);
    /// Drags a slider's handle to a share, from 0 to 1, of its length.
    void drag(const std::string& name, double fraction, int nth = 0);
    void pressEscape();
    void pressEnter();

    /// Taps the title screen's device button and waits for the town.
    void playAsGuest();
    void waitForTown();

    /// Whether a text that holds this one is shown in front of every modal panel.
    bool sees(const std::string& text);
    /// Whether there is such a control, and it is enabled.
    bool canTap(const std::string& name, int nth = 0);
    /// The text of the item with that `objectName`.
    std::string read(const std::string& name, int nth = 0);

    /// Runs frames and lets the window catch up. Every action ends with this; call it after changing the
    /// game directly.
    virtual void settle();
    void advance(Duration duration);
    /// Advances the game's time in small steps. Throws when the limit passes first.
    void waitUntil(const std::function<bool()>& condition, Duration limit = 30s);
    void waitFor(const std::string& text, Duration limit = 30s);

    void screenshot(const std::filesystem::path& path);

    GameWindow& window();
    /// The window's real web views. The game uses them only while a `WalletDriver` lives.
    WebViews& webViews();

protected:
    /// Throws, adding what the window shows to the reason.
    [[noreturn]] void fail(const std::string& reason);

private:
    struct Parts;

    QQuickItem& root();
    QQuickItem* search(const std::string& name, int nth);
    QQuickItem& find(const std::string& name, int nth);
    QQuickItem& reach(const std::string& name, int nth);
    bool advanceUntil(const std::function<bool()>& condition, Duration limit);
    void redraw();

    TestGame& game_;
    std::unique_ptr<Parts> parts_;
    /// Plays the second click of `clickTwice`, and says what it did.
    SecondClick clickAgain(const QPoint& point, int gap, int held);
    void expectNoSecondAction(const std::string& name, const SecondClick& second);

    bool doubleClicksGold_ = false;
};

} // namespace orvanta
