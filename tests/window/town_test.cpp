/*
 * Tests the town and the panels that open over it, at several window sizes. Some tests follow a
 * player's actions and compare the screen with the game's state; others measure the drawn items or
 * the pixels of a screenshot. Much of it concerns covering: what lies behind a panel must receive
 * no click, hover or key, and Esc must remove one layer at a time.
 */
#include "city/buildings.h"
#include "city/training.h"
#include "session/menu_management.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct TownWindow : testing::Test {
    void SetUp() override { player.playAsGuest(); }

    QQuickWindow& window() { return player.window().window(); }

    /// Finds a control whether or not a panel covers it.
    QQuickItem& control(const QString& name) {
        // Throws if nothing shown has this name, so a misspelt name ends the test at once.
        return *controlsNamed(shownItems(*window().contentItem()), name).at(0);
    }

    /// Clicks where a control is drawn, which the driver refuses to do when it is covered.
    void clickOver(const QString& name) {
        // The event goes to the window, and whatever lies on top at that point receives it. That
        // makes it fit for showing that a covered control stays untouched.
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
    // Just the beginning of the countdown is sought, because the rest changes as time passes.
    EXPECT_TRUE(player.sees("00:0"));
    EXPECT_EQ(player.read("level3"), "1");

    player.tap("stripUpgrade");
    EXPECT_FALSE(player.canTap("upgrade"));
    EXPECT_TRUE(player.sees("already in progress"));
    // The button is disabled by now, so the click must neither send a second request nor raise an
    // error.
    clickOver("upgrade");
    EXPECT_EQ(game.network.count("SetUpgradeBuilding"), 1);
    EXPECT_EQ(game.errorMenu(), "");
    player.tap("close");

    // Time enough for the upgrade to end: the level rises and the countdown disappears.
    player.advance(3min);
    EXPECT_EQ(player.read("level3"), "2");
    EXPECT_FALSE(player.sees("00:0"));
}

TEST_F(TownWindow, EachBuildingOpensItsOwnPanelAtAnyWindowShape) {
    // One window is narrow and the other very wide, so the buildings are laid out under quite
    // different proportions.
    for (const QSize size : {QSize(640, 480), QSize(1700, 600)}) {
        window().resize(size);
        player.settle();
        for (int kind = 0; kind < BuildingKind::TOTAL_BUILDINGS; ++kind) {
            player.tap(std::string(buildingFacts[kind].buildingText));
            EXPECT_EQ(game.get<menuManagement>().currentBuildingSelected, kind);
            // An open panel would cover the next building.
            player.tap("close");
        }
    }
}

/// The software renderer draws a rounded plate from pieces; where they failed to meet at some window sizes,
/// the land showed through in a line across the plate's end.
TEST(TownPlates, NoLineCrossesTheEndOfABuildingsNamePlate) {
    for (const WindowSize size : {WindowSize{1000, 700}, WindowSize{1280, 720}, WindowSize{1100, 650}}) {
        TestGame game;
        WindowDriver player(game, size);
        player.playAsGuest();
        const QTemporaryDir folder;
        const std::filesystem::path file = folder.filePath("town.png").toStdString();
        player.screenshot(file);
        const QImage picture(QString::fromStdString(file.string()));
        QQuickItem& root = *player.window().window().contentItem();
        for (int kind = 0; kind < BuildingKind::TOTAL_BUILDINGS; ++kind) {
            // The level text sits two levels below the plate, so the plate is reached through its
            // grandparent; a change in the nesting has to be followed here.
            const QQuickItem& plate = *controlsNamed(shownItems(root), "level" + QString::number(kind))
                                           .at(0)
                                           ->parentItem()
                                           ->parentItem();
            // Scene coordinates serve as pixel coordinates below, which needs a screenshot of one
            // pixel per unit.
            const QRect box = plate.mapRectToScene({0, 0, plate.width(), plate.height()}).toRect();
            // Beyond the caption, inside the rounded end, clear of its edge.
            int lightest = 0;
            // With a right edge of 200 and a height of 40, x runs from 182 to 189. Four pixels at
            // the top and a few at the bottom are left out, as the plate's border would be
            // lighter.
            for (int x = box.right() - box.height() / 2 + 2; x < box.right() - box.height() / 4; ++x) {
                for (int y = box.top() + 4; y < box.bottom() - 4; ++y)
                    lightest = std::max(lightest, qGray(picture.pixel(x, y)));
            }
            // The maximum is tested rather than an average, so one light pixel of the land is
            // enough to fail. Gray values run from 0 to 255.
            EXPECT_LT(lightest, 80) << buildingFacts[kind].buildingText << " at " << size.width << "x"
                                    << size.height;
        }
    }
}

TEST_F(TownWindow, NoRoundedEndMeetsItsTwinInTheMiddle) {
    // The software renderer draws a rounded rectangle from its corner pieces. Where a radius of half the
    // height makes the two pieces of an end meet, some scales leave a line between them, as the name plates
    // showed: a pill's ends stay a little short of that.
    for (const QQuickItem* item : shownItems(*window().contentItem())) {
        if (!item->inherits("QQuickRectangle") || item->width() <= item->height()) continue;
        // For a height of 30 the radius must be below 14.5: 14 passes, while 15, exactly half,
        // fails.
        EXPECT_LT(item->property("radius").toDouble() * 2, item->height() - 1)
            << describe(*item) << ", " << item->width() << " by " << item->height();
    }
}

TEST_F(TownWindow, TheResourceBarHasRoomForALongGame) {
    auto& resources = game.get<Resources>();
    // Balances are in hundredths, so this is 999,999.90.
    resources.currentPlayerBalance.Balance = 999'999'90;
    resources.GameResourcesData = {{0, 123456.78F, 123456.78F, 123456.78F}, 1888, 5888};
    game.get<Training>().GameTrainingData.TotalTypeTroops.at(0) = 1888;
    // Gives the screens time to take over the values that were set behind their backs.
    player.advance(2s);

    EXPECT_TRUE(player.sees("1888 / 1888"));
    for (const QQuickItem* item : shownItems(*window().contentItem())) {
        // An item without a truncated property yields false, so this can fail just for texts that
        // were cut short.
        EXPECT_FALSE(item->property("truncated").toBool()) << textOf(*item).toStdString();
    }
}

TEST_F(TownWindow, EscapeClosesOnlyThePanelInFront) {
    player.tap("Mine");
    player.tap("Info");
    // Closes the Info panel alone: the next tap needs the Mine panel still open beneath it.
    player.pressEscape();
    player.tap("Reduce time");
    game.get<ErrorMenu>().open("Error", "Not enough gold.");
    player.settle();

    // The names follow the stack from front to back. The first Esc removes the error and uncovers
    // "Buy", the second uncovers the building's "upgrade", the third the town's "Missions". Each
    // is checked before and after, so an Esc that closed two layers would fail.
    for (const char* uncovered : {"Buy", "upgrade", "Missions"}) {
        EXPECT_FALSE(player.canTap(uncovered)) << uncovered;
        player.pressEscape();
        EXPECT_TRUE(player.canTap(uncovered)) << uncovered;
    }
}

TEST_F(TownWindow, ARefusalTakesThePlaceOfTheConfirmationThatItAnswers) {
    // In hundredths this is 699.00, one short of the 700 on the button.
    game.setGold(69'900);
    player.tap("Shop");
    player.tap("Premium");
    player.tap("700");
    player.tap("Confirm");
    ASSERT_TRUE(player.sees("Amount above the game balance"));

    // One Esc has to lead straight back to the shop, with no confirmation left beneath the
    // refusal.
    player.pressEscape();
    EXPECT_FALSE(player.sees("Amount above the game balance"));
    EXPECT_FALSE(player.sees("Are you sure?"));
    EXPECT_TRUE(player.canTap("700"));
}

TEST_F(TownWindow, AHintStaysWithinItsPanelAndOffTheCaptionAboveItsControl) {
    player.tap("Spell book");
    player.tap("Blend items");
    QQuickItem& step = control("Epic");
    // Hovering is enough to bring up the hint; nothing is clicked.
    QTest::mouseMove(&window(), centreOf(step).toPoint());
    player.settle();
    ASSERT_TRUE(player.sees("You have 0 of the 3 needed"));

    // Bubble, panel and caption have different parents, so their rectangles can be compared only
    // in scene coordinates.
    const auto sceneRect = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    const Items shown = shownItems(*window().contentItem());
    const auto bubble = std::ranges::find(shown, QString("hintBubble"), &QObject::objectName);
    ASSERT_NE(bubble, shown.end());
    // Climbs from the control to the nearest ancestor marked as a panel, and ends at null if there
    // is none.
    QQuickItem* panel = step.parentItem();
    while (panel && !panel->property("isPanel").toBool()) panel = panel->parentItem();
    ASSERT_NE(panel, nullptr);

    const QRectF drawn = sceneRect(**bubble);
    EXPECT_TRUE(sceneRect(*panel).contains(drawn));
    const auto caption =
        std::ranges::find(shown, QString("Boost token"), [](QQuickItem* item) { return textOf(*item); });
    ASSERT_NE(caption, shown.end());
    EXPECT_FALSE(drawn.intersects(sceneRect(**caption)));
}

TEST_F(TownWindow, APopUpKeepsTapsHoverAndKeysFromWhatLiesBehind) {
    player.tap("Mine");
    player.tap("Reduce time");

    // The pointer moves to where the covered button is drawn, and the button must not notice.
    QTest::mouseMove(&window(), centreOf(control("upgrade")).toPoint());
    EXPECT_FALSE(control("upgrade").property("hovered").toBool());
    clickOver("upgrade");
    EXPECT_EQ(game.errorMenu(), "");
    EXPECT_EQ(game.network.count("SetUpgradeBuilding"), 0);

    // Eight presses give the focus room to wander out of the pop-up if it could. The count is 1
    // only when the focused item is among those in front; with no focus at all it is 0 and fails
    // too.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        player.settle();
        const Items front = itemsInFront(*window().contentItem());
        EXPECT_EQ(std::ranges::count(front, window().activeFocusItem()), 1) << press;
    }
}

TEST_F(TownWindow, TheLoadingOverlayTakesTapsAndEscapeUntilItLifts) {
    player.tap("Mine");
    // Sets the flag directly, so the overlay stays for as long as the test wants.
    game.get<Resources>().loadingFlag = true;
    player.settle();
    // Either the click or the Esc would close the Mine panel if it got through. Finding "upgrade"
    // after the overlay lifts shows that neither did.
    clickOver("close");
    player.pressEscape();

    game.get<Resources>().loadingFlag = false;
    player.settle();
    EXPECT_TRUE(player.canTap("upgrade"));
}

} // namespace
} // namespace orvanta
