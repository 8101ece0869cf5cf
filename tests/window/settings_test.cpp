/*
 * Drives the settings and help menus through the window, checking their effect on the music, the
 * browser and the dropdown's own state.
 */
#include "session/screens/dropdown.h"
#include "shell/game_window.h"
#include "window/window_driver.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(SettingsWindow, TheSoundControlsWorkOnTheTitleScreenAndInTheTown) {
    TestGame game;
    WindowDriver window(game);
    window.tap("Settings");
    window.drag("volume", 0.5);
    // The tolerance accepts 0.45 to 0.55, since a drag ends on a whole pixel.
    EXPECT_NEAR(game.music.volume, 0.5, 0.05);
    window.pressEscape();

    window.playAsGuest();
    window.tap("Settings");
    window.tap("sound");
    EXPECT_TRUE(game.music.muted);
}

TEST(SettingsWindow, WithoutABrowserThePanelGivesThePagesAddress) {
    TestGame game;
    game.browser.installed = false;
    WindowDriver window(game);
    window.playAsGuest();
    window.tap("Help");
    window.tap("Whitepaper");
    EXPECT_TRUE(
        window.sees("No web browser could open this page. Its address is " + game.settings.whitepaperLink));
}

TEST(SettingsWindow, OnlyATapOnTheLandOrEscClosesTheHelpDropdown) {
    TestGame game;
    WindowDriver window(game);
    window.playAsGuest();
    window.tap("Help");
    window.tap("Whitepaper");
    EXPECT_EQ(game.browser.opened, std::vector{game.settings.whitepaperLink});
    window.tap("Settings");
    // Esc closes the settings panel in front and must leave the dropdown behind it open.
    window.pressEscape();
    EXPECT_TRUE(game.get<Dropdown>().active());

    // A bare point in the window, as open land has no control to name. It must stay clear of
    // buildings and buttons if the layout changes.
    const QPoint meadow{150, 590};
    QTest::mouseClick(&window.window().window(), Qt::LeftButton, {}, meadow);
    window.settle();
    EXPECT_FALSE(game.get<Dropdown>().active());

    window.tap("Help");
    // With no panel over it, the dropdown is what Esc closes.
    window.pressEscape();
    EXPECT_FALSE(game.get<Dropdown>().active());
}

} // namespace

} // namespace orvanta
