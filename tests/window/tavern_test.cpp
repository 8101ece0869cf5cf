/*
 * Plays the tavern's games through the window: the roulette wheel, the dice fields and the
 * ranking. The fixture signs in and enters the tavern before each test, and its helpers look
 * solely at items that nothing covers.
 */
#include "shell/game_window.h"
#include "tavern/screens/dices.h"
#include "tavern/screens/roulette_rewards.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <QLineF>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct TavernWindow : testing::Test {
    void SetUp() override {
        player.playAsGuest();
        player.tap("Tavern");
    }

    Items inFront(const QString& name) {
        return controlsNamed(itemsInFront(*player.window().window().contentItem()), name);
    }

    // Measures from the pointer's centre to the centre of each square and names the picture of the
    // nearest. At least one square must be in front, as the minimum of an empty range is
    // undefined.
    std::string pictureUnderPointer() {
        const QPointF pointer = centreOf(*inFront("pointer").at(0));
        const auto distance = [&](QQuickItem* square) { return QLineF(pointer, centreOf(*square)).length(); };
        return std::ranges::min(inFront("square"), {}, distance)->property("name").toString().toStdString();
    }

    TestGame game;
    WindowDriver player{game};
};

TEST_F(TavernWindow, TheWheelStaysWhileItSpinsAndItsPointerShowsThePrize) {
    player.tap("Roulette");
    player.tap("100 gold");
    for (int spin = 0; spin < 6; ++spin) {
        player.tap("spin");
        // Esc comes while the wheel turns and must not close it, or the reward would never appear.
        player.pressEscape();
        player.waitFor("Your reward");
        player.tap("Collect");
        EXPECT_EQ(pictureUnderPointer(), game.get<Roulette_Rewards>().imageRewards.picture());
    }
}

TEST_F(TavernWindow, TheDiceFieldsTakeDigitsOnly) {
    player.tap("Dices");
    player.tap("Exact number");
    // The sign, the letter and the point are dropped one by one as they are typed, which leaves 1,
    // 2 and 5, so 125.
    player.type("bet", "-1x2.5");
    player.type("number", "+4");
    EXPECT_EQ(game.get<Dices>().quantityBet, 125);
    EXPECT_EQ(game.get<Dices>().numberSelected, 4);
}

TEST_F(TavernWindow, AnotherPlayersNameIsShownAsTextAndFetchesNothing) {
    // A local server stands where the picture in the name points. If the name were rendered as
    // markup, loading the picture would open a connection to it.
    QTcpServer spy;
    ASSERT_TRUE(spy.listen(QHostAddress::LocalHost));
    const std::string name = fmt::format("<img src=\"http://127.0.0.1:{}/\">", spy.serverPort());
    game.network.reply("/v1/leaderboards/Tavern_827/scores",
                       toJson(RootScore{.results = {{.playerId = "rival", .playerName = name, .score = 9}}}));

    player.tap("Tavern ranking");
    EXPECT_TRUE(player.sees(name));
    // Waits in real time with the event loop running, so that a connection would have time to
    // arrive.
    QTest::qWait(200);
    EXPECT_FALSE(spy.hasPendingConnections());
}

} // namespace
} // namespace orvanta
