/*
 * Checks that a screen unknown to the game's own scenes can join its menu stack. The fixture
 * registers a component under an unused menu id, signs in, then builds the matching QML scene
 * beside the existing screens. The test opens it, covers it with another menu and closes both,
 * comparing the selected menu with what can be tapped.
 */
#include "engine/component.h"
#include "session/layout.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

/// The id that a newcomer's screen takes: the one after the highest that has a panel.
int nextFreeId(Layout& layout) {
    // Relies on the menus being ordered by id, so that the last entry has the highest: after 41
    // comes 42. An empty map has no last entry, hence the separate case.
    return layout.menus().empty() ? 1 : layout.menus().rbegin()->first + 1;
}

/// A screen that a newcomer adds, with a button that lays another menu over it.
class Well : public Component {
public:
    explicit Well(Node& parent) : Component(parent, "Well") {}
};

// Stacked among the game's screens as a subsystem's Screens.qml would list it.
constexpr const char* wellScene = R"(
import QtQuick
import Orvanta
import "kit"

Sheet {
    id: page
    anchors.fill: parent
    view: Scene.view("Well")
    visible: view.active
    z: view.order
    title: "Well"
    onCloseRequested: closeMenu()
    GameButton { text: "Open the profile"; onClicked: Scene.view("MenuActive").call("Profile") }
}
)";

struct NewScreenWindow : testing::Test {
    NewScreenWindow() {
        // The component must be in the scene before the QML is created, since its view is looked
        // up by the name "Well".
        game.scene().add<Well>(game.get<Layout>().menu(newMenuId));
        player.playAsGuest();
        stackAmongTheScreens();
    }

    // A separate function because GoogleTest's ASSERT macros return without a value, which a
    // constructor does not allow.
    void stackAmongTheScreens() {
        QQuickItem* screens = nullptr;
        for (QQuickItem* item : allItems(*player.window().window().contentItem())) {
            // The parent of a known screen is the item that holds the screens. Being a sibling
            // there lets the z of the new sheet order it against the others.
            if (item->property("name").toString() == "Profile") screens = item->parentItem();
        }
        ASSERT_NE(screens, nullptr);
        // The window's own engine is used, so that the sheet meets the same Scene object as the
        // other screens. The URL matters too: the relative import "kit" is resolved against it.
        QQmlComponent scene(qmlEngine(screens));
        scene.setData(wellScene, QUrl("qrc:/scenes/Well.qml"));
        ASSERT_TRUE(scene.isReady()) << scene.errorString().toStdString();
        well.reset(qobject_cast<QQuickItem*>(scene.create()));
        ASSERT_NE(well, nullptr);
        // This sets the visual parent only; the unique_ptr remains the owner.
        well->setParentItem(screens);
        player.settle();
    }

    // Lists the root first and then each subtree, hidden items included.
    static Items allItems(QQuickItem& root) {
        Items items{&root};
        for (QQuickItem* child : root.childItems()) {
            const Items below = allItems(*child);
            items.insert(items.end(), below.begin(), below.end());
        }
        return items;
    }

    int selected() { return game.get<MenuActive>().MenuSelected; }

    TestGame game;
    // Members are initialised in this order, so the id is settled before the constructor's body
    // registers a menu under it. Destruction runs backwards: the sheet goes before the window and
    // the game it refers to.
    const int newMenuId = nextFreeId(game.get<Layout>());
    WindowDriver player{game};
    std::unique_ptr<QQuickItem> well;
};

TEST_F(NewScreenWindow, OpensIsCoveredAndUncoveredAndCloses) {
    game.get<MenuActive>().open(newMenuId);
    player.settle();
    EXPECT_TRUE(player.sees("Well"));
    EXPECT_EQ(selected(), newMenuId);

    player.tap("Open the profile");
    EXPECT_EQ(selected(), MenuId::MENU_PROFILE);
    EXPECT_FALSE(player.canTap("Open the profile"));

    // Both sheets have a "close"; the one in front is meant, so the first tap uncovers the new
    // screen and the second closes it.
    player.tap("close");
    EXPECT_EQ(selected(), newMenuId);
    EXPECT_TRUE(player.canTap("Open the profile"));

    player.tap("close");
    EXPECT_EQ(selected(), MenuId::TOWN);
    EXPECT_FALSE(game.get<Layout>().menu(newMenuId).active());
    EXPECT_FALSE(player.sees("Open the profile"));
}

} // namespace
} // namespace orvanta
