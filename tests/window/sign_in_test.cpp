#include "session/resources.h"
#include "session/rules.h"
#include "shell/game_window.h"
#include "window/window_driver.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(SignInWindow, TheDeviceButtonLeadsToATownWhereIronGrows) {
    TestGame game;
    WindowDriver player(game);
    EXPECT_EQ(player.window().window().size(), QSize(720, 1280));

    player.playAsGuest();
    EXPECT_EQ(player.window().window().size(), QSize(1280, 720));
    EXPECT_EQ(game.display.width, 1280);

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

TEST(SignInWindow, AnUnreachableBackEndLeadsToTheErrorPanelAndBack) {
    TestGame game;
    const auto reachable = std::exchange(game.network.fallback,
                                         [](const HttpRequest&) { return HttpResponse{.error = "Refused"}; });
    WindowDriver player(game);

    player.tap("Play on this device");
    player.waitFor("Error Code");
    player.pressEscape();

    game.network.fallback = reachable;
    player.playAsGuest();
    EXPECT_TRUE(player.canTap("Missions"));
}

} // namespace
} // namespace orvanta
