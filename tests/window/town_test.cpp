#include "city/buildings.h"
#include "city/training.h"
#include "session/menu_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <QTest>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct TownWindow : testing::Test {
    void SetUp() override { player.playAsGuest(); }

    QQuickWindow& window() { return player.window().window(); }

    /// Finds a control whether or not a panel covers it.
    QQuickItem& control(const QString& name) {
        return *controlsNamed(shownItems(*window().contentItem()), name).at(0);
    }

    /// Clicks where a control is drawn, which the driver refuses to do when it is covered.
    void clickOver(const QString& name) {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, centreOf(control(name)).toPoint());
        player.settle();
    }

    TestGame game;
    WindowDriver player{game};
};

TEST_F(TownWindow, AnUpgradedBuildingCountsDownAndGainsALevel) {
    EXPECT_EQ(player.read("level3"), "1");
    player.tap("City hall");
    player.tap("upgrade");
    EXPECT_TRUE(player.sees("00:0"));
    EXPECT_EQ(player.read("level3"), "1");

    player.tap("stripUpgrade");
    EXPECT_FALSE(player.canTap("upgrade"));
    EXPECT_TRUE(player.sees("already in progress"));
    clickOver("upgrade");
    EXPECT_EQ(game.network.count("SetUpgradeBuilding"), 1);
    EXPECT_EQ(game.errorMenu(), "");
    player.tap("close");

    player.advance(3min);
    EXPECT_EQ(player.read("level3"), "2");
    EXPECT_FALSE(player.sees("00:0"));
}

TEST_F(TownWindow, EachBuildingOpensItsOwnPanelAtAnyWindowShape) {
    for (const QSize size : {QSize(640, 480), QSize(1700, 600)}) {
        window().resize(size);
        player.settle();
        for (int kind = 0; kind < BuildingKind::TOTAL_BUILDINGS; ++kind) {
            player.tap(std::string(buildingFacts[kind].buildingText));
            EXPECT_EQ(game.get<menuManagement>().currentBuildingSelected, kind);
            player.tap("close");
        }
    }
}

TEST_F(TownWindow, TheResourceBarHasRoomForALongGame) {
    auto& resources = game.get<Resources>();
    resources.currentPlayerBalance.Balance = 999'999'90;
    resources.GameResourcesData = {{0, 123456.78F, 123456.78F, 123456.78F}, 1888, 5888};
    game.get<Training>().GameTrainingData.TotalTypeTroops.at(0) = 1888;
    player.advance(2s);

    EXPECT_TRUE(player.sees("1888 / 1888"));
    for (const QQuickItem* item : shownItems(*window().contentItem())) {
        EXPECT_FALSE(item->property("truncated").toBool()) << textOf(*item).toStdString();
    }
}

TEST_F(TownWindow, EscapeClosesOnlyThePanelInFront) {
    player.tap("Mine");
    player.tap("Info");
    player.pressEscape();
    player.tap("Reduce time");
    game.get<ErrorMenu>().open("Error", "Not enough gold.");
    player.settle();

    for (const char* uncovered : {"Buy", "upgrade", "Missions"}) {
        EXPECT_FALSE(player.canTap(uncovered)) << uncovered;
        player.pressEscape();
        EXPECT_TRUE(player.canTap(uncovered)) << uncovered;
    }
}

TEST_F(TownWindow, APopUpKeepsTapsHoverAndKeysFromWhatLiesBehind) {
    player.tap("Mine");
    player.tap("Reduce time");

    QTest::mouseMove(&window(), centreOf(control("upgrade")).toPoint());
    EXPECT_FALSE(control("upgrade").property("hovered").toBool());
    clickOver("upgrade");
    EXPECT_EQ(game.errorMenu(), "");
    EXPECT_EQ(game.network.count("SetUpgradeBuilding"), 0);

    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        player.settle();
        const Items front = itemsInFront(*window().contentItem());
        EXPECT_EQ(std::ranges::count(front, window().activeFocusItem()), 1) << press;
    }
}

TEST_F(TownWindow, TheLoadingOverlayTakesTapsAndEscapeUntilItLifts) {
    player.tap("Mine");
    game.get<Resources>().loadingFlag = true;
    player.settle();
    clickOver("close");
    player.pressEscape();

    game.get<Resources>().loadingFlag = false;
    player.settle();
    EXPECT_TRUE(player.canTap("upgrade"));
}

} // namespace
} // namespace orvanta
