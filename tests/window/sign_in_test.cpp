/*
 * Covers the way from the title screen into the town: signing in on the device, the window's shape
 * before and after, the title's place beside the temple, and recovery when the network refuses.
 * Each test builds its own game and window, and sets any special condition before signing in.
 */
#include "session/resources.h"
#include "session/rules.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(SignInWindow, TheDeviceButtonLeadsToATownWhereIronGrows) {
    TestGame game;
    WindowDriver player(game);
    EXPECT_EQ(player.window().window().size(), QSize(720, 1280));

    player.playAsGuest();
    // The upright window of the title screen turns on its side for the town, its two measures
    // swapped.
    EXPECT_EQ(player.window().window().size(), QSize(1280, 720));
    EXPECT_EQ(game.display.width, 1280);

    // Formats the store as the resource bar does, up to the slash. Each call reads the current
    // amount, so the text kept in "before" goes stale once iron has grown.
    const auto ironInStore = [&] {
        const float iron = game.get<Resources>().GameResourcesData.ResourcesValue.at(Resource::IRON);
        return formatNumber(roundHalfEven(iron, 2)) + " / ";
    };
    const std::string before = ironInStore();
    EXPECT_TRUE(player.sees(before));
    player.advance(1min);
    EXPECT_FALSE(player.sees(before));
    EXPECT_TRUE(player.sees(ironInStore()));
}

TEST(SignInWindow, ASizeThatThePlayerChoseIsKeptWhenTheTownOpensIfItsShapeSuitsTheTown) {
    // The first size is wide and must survive sign-in unchanged; the second is tall and must give
    // way to a wide one.
    for (const QSize chosen : {QSize(1000, 800), QSize(560, 1000)}) {
        TestGame game;
        WindowDriver player(game);
        player.window().window().resize(chosen);
        player.settle();
        player.playAsGuest();
        const QSize size = player.window().window().size();
        if (chosen.width() > chosen.height()) {
            EXPECT_EQ(size, chosen);
        } else {
            // A tall window would show the town in its middle third, with empty bands above and below.
            EXPECT_GT(size.width(), size.height()) << size.width() << "x" << size.height();
        }
    }
}

TEST(SignInWindow, TheTitleStandsBesideTheTempleInAWideWindow) {
    for (const WindowSize town : {WindowSize{720, 1280}, WindowSize{450, 800}, WindowSize{480, 854}}) {
        TestGame game;
        WindowDriver player(game, town);
        QQuickItem& root = *player.window().window().contentItem();
        // Makes sure that the title window really is the wide one: for a town of 720 by 1280 it is
        // 1280 across. The temple then begins at about 427, and at about 267 for 450 by 800.
        ASSERT_EQ(root.width(), town.height);
        // The temple stands in the middle third of the picture, which is cropped to the window's width.
        const double templeBegins = root.width() / 3;
        const Items front = itemsInFront(root);
        for (const QString name : {"ORVANTA", "Raise a city", "Play on this device", "Anchor Wallet"}) {
            // Captions are matched by their beginning, so longer texts can be found by their first
            // words.
            const auto found = std::ranges::find_if(
                front, [&](const QQuickItem* item) { return textOf(*item).startsWith(name); });
            ASSERT_NE(found, front.end()) << name.toStdString();
            // The box is mapped to the scene, because an item's own coordinates start at its
            // parent and could not be compared with the temple's edge.
            const QRectF box = (*found)->mapRectToScene({0, 0, (*found)->width(), (*found)->height()});
            EXPECT_LT(box.right(), templeBegins) << name.toStdString() << " at " << town.height;
        }
    }
}

TEST(SignInWindow, AnUnreachableBackEndLeadsToTheErrorPanelAndBack) {
    TestGame game;
    // The working handler is kept for later, and the refusing one is in place before the window
    // exists.
    const auto reachable = std::exchange(game.network.fallback,
                                         [](const HttpRequest&) { return HttpResponse{.error = "Refused"}; });
    WindowDriver player(game);

    player.tap("Play on this device");
    player.waitFor("Error Code");
    player.pressEscape();

    // The same window then signs in normally, which shows that the error left nothing blocked.
    game.network.fallback = reachable;
    player.playAsGuest();
    EXPECT_TRUE(player.canTap("Missions"));
}

} // namespace
} // namespace orvanta
