/*
 * Checks the decision whether a failed start may open a window, and then that window itself: its
 * message, its size, its picture and its closing by a key. The decision is tested without a
 * display, because the variables come from a function passed in.
 */
#include "shell/start_failure.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace orvanta {
namespace {

TEST(StartFailure, AWindowIsShownOnlyWhereADesktopWouldShowIt) {
    using Variables = std::map<std::string, std::string>;
    const std::pair<Variables, bool> cases[] = {
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}}, true},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "minimal:enable_fonts"}}, false},
        {{}, false},
    };
    // Copied rather than referenced, because looking up a missing name adds it to the map. An
    // unset variable thus reads as an empty string.
    for (auto [variables, shown] : cases) {
        EXPECT_EQ(desktopShown([&](const std::string& name) { return variables[name]; }), shown)
            << testing::PrintToString(variables);
    }
}

TEST(StartFailure, TheWindowSaysWhyUntilThePlayerClosesIt) {
    const std::string message =
        "The preferences in /home/someone/.local/share/orvanta/preferences.json cannot be read.";
    const StartFailureWindow failure(message);
    QQuickWindow* window = failure.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const auto* text = window->findChild<QQuickItem*>("message");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString().toStdString(), message);
    // The whole message fits, however long its path.
    EXPECT_FALSE(text->property("truncated").toBool());
    // The lower edge of the text in window coordinates; beyond the window's height the last lines
    // would be cut off.
    EXPECT_LE(text->mapToScene({0, text->height()}).y(), window->height());

    const QImage picture = window->grabWindow();
    // The picture is in device pixels: at a ratio of 2, a window of 400 by 200 gives 800 by 400.
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());

    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }));
}

} // namespace
} // namespace orvanta
