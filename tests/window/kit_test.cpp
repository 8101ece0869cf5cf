/*
 * Tests the kit's controls through the window, on a small component with a slider, a text field
 * and a long list. layOver() builds a page from QML text and puts it on the window's stage. The
 * page reaches its component by name through Scene.view(), so the tests add the component to the
 * scene first. They then act through WindowDriver and compare what the component holds with what
 * the window shows. Two tests use pages made ahead, which must stay out of the player's way until
 * they are shown.
 */
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Stall : Component {
    explicit Stall(Node& parent) : Component(parent, "Stall") {
        // The page's onCloseRequested calls this by name, so Esc or a close button ends in hide().
        expose("close", [this] { hide(); });
        amount.setWholeNumbers(true);
        amount.setRange(0, 1000);
        while (offers.size() < 1000) addOffer();
    }

    void addOffer() {
        // Read before the row is added, so it is the new row's own position. The click handler
        // keeps a copy, and each offer reports its own number.
        const int index = offers.size();
        Button& offer = offers.add();
        offer.setText(fmt::format("Offer {}", index));
        offer.onClick = [this, index] { bought = index; };
    }

    Slider amount{this, "amount"};
    Input note{this, "note"};
    List<Button> offers{this, "offers"};
    // -1 means that nothing has been bought, as 0 is a real offer.
    int bought = -1;
};

// The tests find these controls by objectName or caption. The field "wish" has no node, so it is
// tested without a component behind it. The glass covers x from 330 to 530 and y from 110 to 190,
// and comes after the button at 340, 120, so it is drawn over it.
constexpr const char* stallScene = R"(
    import QtQuick
    import Orvanta
    import "kit"

    Modal {
        id: page
        node: Scene.view("Stall")
        onCloseRequested: node.call("close")

        GameSlider { objectName: "amount"; node: page.node.node("amount") }
        GameField { objectName: "note"; y: 60; node: page.node.node("note") }
        GameField {
            objectName: "wish"; x: 320; y: 60; width: 320
            horizontalAlignment: TextInput.AlignHCenter
            placeholderText: "Select a number"
        }
        GameList {
            objectName: "offers"
            y: 120; width: 300; height: 400
            node: page.node.node("offers")
            delegate: GameButton { required property SceneNode row; node: row }
        }
        // Drawn over a button without taking its taps, and a button beyond the window.
        GameButton { x: 340; y: 120; text: "Under glass" }
        Rectangle { objectName: "glass"; x: 330; y: 110; width: 200; height: 80; color: "#C0101828" }
        GameButton { x: 5000; text: "Far away" }
    })";

/// Makes a scene on the window's stage, over what is there. Throws if it does not build.
std::unique_ptr<QObject> layOver(WindowDriver& player, const char* scene, const char* file) {
    QQuickWindow& window = player.window().window();
    QQmlComponent component(qmlEngine(&window));
    // The address gives the text a place among the scenes, against which its import of "kit" is
    // resolved.
    component.setData(scene, QUrl(QString("qrc:/scenes/") + file));
    QQuickItem* stage = window.contentItem()->childItems().front();
    // The stage is only the visual parent and does not own the page. The caller does, and the page
    // leaves the window when the pointer is destroyed.
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(stage)}}));
    if (!made) throw std::runtime_error(component.errorString().toStdString());
    player.settle();
    return made;
}

/// Lays a panel made of the kit's controls over the title screen.
struct KitTest : testing::Test {
    void SetUp() override { page = layOver(player, stallScene, "Stall.qml"); }

    TestGame game;
    // The order of these members matters. The stall is in the scene before the page asks for it,
    // and the page is destroyed before the window it lies in, which goes before the game.
    Stall& stall = game.scene().add<Stall>(game.scene().root());
    WindowDriver player{game};
    std::unique_ptr<QObject> page;
};

TEST_F(KitTest, ALongListKeepsItsPlaceWhenRowsComeAndGo) {
    EXPECT_FALSE(player.sees("Offer 40"));
    player.tap("Offer 40");
    EXPECT_EQ(stall.bought, 40);

    // Removes offers 60 to 999, and the next line but one adds a new Offer 60. Both changes lie
    // below the rows in view, so a list that went back to its top would lose Offer 40 from sight.
    stall.offers.resize(60);
    player.settle();
    stall.addOffer();
    player.settle();
    EXPECT_TRUE(player.sees("Offer 40"));

    player.tap("Offer 1");
    EXPECT_EQ(stall.bought, 1);
}

TEST_F(KitTest, EditsReachTheGameWhichHasTheLastWord) {
    // The range is 0 to 1000, so 0.5 gives 500. Zero comes after the far end, so the slider really
    // has to move to reach it.
    for (const auto [fraction, value] : {std::pair{1.0, 1000}, {0.0, 0}, {0.5, 500}}) {
        player.drag("amount", fraction);
        EXPECT_EQ(stall.amount.wholeValue(), value);
    }

    // substr() counts bytes, and ñ takes two in UTF-8, so the first five bytes of "Añil figs" are
    // "Añil". The field must show this shortened text and not what was typed.
    stall.note.onChanged = [this](const std::string& text) { stall.note.setText(text.substr(0, 5)); };
    player.type("note", "old");
    player.type("note", "Añil figs");
    EXPECT_EQ(stall.note.text(), "Añil");
    EXPECT_EQ(player.read("note"), "Añil");
}

TEST_F(KitTest, TheCursorOfAnEmptyFieldStandsBeforeItsPlaceholder) {
    player.tap("wish");
    QQuickItem& field = *controlsNamed(shownItems(*player.window().window().contentItem()), "wish").at(0);
    ASSERT_TRUE(field.hasActiveFocus());
    const Items inside = shownItems(field);
    const auto caret = std::ranges::find(inside, QString("caret"), &QObject::objectName);
    ASSERT_NE(caret, inside.end());
    const QRectF cursor = (*caret)->mapRectToScene((*caret)->boundingRect());
    const auto placeholder =
        std::ranges::find(inside, QString("Select a number"), [](QQuickItem* item) { return textOf(*item); });
    ASSERT_NE(placeholder, inside.end());
    const QQuickItem& label = **placeholder;
    // Where a Text draws its line, by its alignment.
    const qreal spare = label.width() - label.property("contentWidth").toReal();
    const int alignment = label.property("horizontalAlignment").toInt();
    const qreal start = alignment == Qt::AlignHCenter ? spare / 2 : alignment == Qt::AlignRight ? spare : 0;
    const QRectF drawn = label.mapRectToScene({start, 0, label.width() - spare, label.height()});
    // The hint may not start left of the caret's right edge, and the next check allows a gap of at
    // most 4.
    EXPECT_GE(drawn.left(), cursor.right()) << "cursor " << cursor.x() << ", placeholder " << drawn.x();
    EXPECT_LE(drawn.left() - cursor.right(), 4) << "The caret stands just before the hint.";
}

TEST_F(KitTest, WhatIsDisabledOrCoveredCannotBeTapped) {
    // Returns a callable, as ThrowsMessage needs one to run. The name is captured by copy, because
    // the parameter is gone by then.
    const auto tapping = [this](const char* name) { return [=, this] { player.tap(name); }; };
    // Leaves offers 0 and 1, so that "Offer 2" below names a row that no longer exists.
    stall.offers.resize(2);
    stall.offers[0].setRefusal("Sold out.");
    player.settle();

    EXPECT_THAT(tapping("Offer 0"), ThrowsMessage<std::runtime_error>(HasSubstr("disabled. Sold out.")));
    EXPECT_THAT(tapping("Offer 2"), ThrowsMessage<std::runtime_error>(HasSubstr("not shown")));
    // This button belongs to the title screen, behind the panel. Once Esc has closed the panel,
    // the same button can be tapped.
    EXPECT_THAT(tapping("Play on this device"), ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    EXPECT_THAT(tapping("Under glass"),
                ThrowsMessage<std::runtime_error>(HasSubstr("covered by QQuickRectangle \"glass\"")));
    EXPECT_THAT(tapping("Far away"), ThrowsMessage<std::runtime_error>(HasSubstr("out of the window")));

    player.pressEscape();
    EXPECT_TRUE(player.canTap("Play on this device"));
}

/// A second stall, made ahead over the first and not shown.
constexpr const char* preparedModalScene = R"(
    import QtQuick
    import Orvanta
    import "kit"

    LazyScreen {
        node: Scene.view("Kiosk")
        prepare: true
        // As a sheet does, it leaves showing and hiding to its screen.
        sourceComponent: Modal {
            onCloseRequested: Scene.view("Kiosk").call("close")
        }
    })";

struct Kiosk : Component {
    explicit Kiosk(Node& parent) : Component(parent, "Kiosk") {
        expose("close", [this] { hide(); });
    }
};

TEST_F(KitTest, EscClosesTheShownPanelAndNotOneMadeAhead) {
    // Hidden before its page is made, so the page is prepared but not shown.
    game.scene().add<Kiosk>(game.scene().root()).hide();
    const auto kiosk = layOver(player, preparedModalScene, "Kiosk.qml");

    player.pressEscape();
    // The kiosk's page was laid over the stall's, so this fails if Esc goes to the page on top
    // without regard to whether it is shown.
    EXPECT_FALSE(stall.active());
}

constexpr const char* preparedScene = R"(
    import QtQuick
    import Orvanta
    import "kit"

    LazyScreen {
        node: Scene.view("Stall")
        prepare: true
        sourceComponent: Item {
            Row {
                y: 200
                MenuTile { text: "Market"; picture: "menu/shop" }
                GameButton { text: "Haggle"; picture: "ui/gift" }
            }
        }
    })";

/// Every picture under the item, by its address, with whether it is drawn.
std::map<std::string, bool> picturesUnder(const QQuickItem& item) {
    std::map<std::string, bool> found;
    // findChildren() also returns items that are not visible, which is needed for a screen that is
    // not shown yet. Two images with one address share a single entry.
    for (const QQuickItem* child : item.findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickImage") && !child->property("address").toString().isEmpty()) {
            found[child->property("address").toString().toStdString()] =
                child->property("status").toInt() == 1;
        }
    }
    return found;
}

TEST(PreparedScreen, IsOutOfReachTillShownAndShowingItDrawsNoPictureAgain) {
    TestGame game;
    auto& stall = game.scene().add<Stall>(game.scene().root());
    stall.hide();
    WindowDriver player(game);
    const auto screen = layOver(player, preparedScene, "Prepared.qml");
    const auto drawn = [&] {
        const auto pictures = picturesUnder(*qobject_cast<QQuickItem*>(screen.get()));
        // The count is needed because all_of() is true for an empty map, which would end the wait
        // before the pictures exist.
        return pictures.size() == 2 &&
               std::ranges::all_of(pictures, [](const auto& picture) { return picture.second; });
    };
    // Pictures are drawn on other threads, in their own time.
    QDeadlineTimer deadline(std::chrono::seconds{20});
    while (!drawn() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(drawn());

    // Taken while the screen is still hidden. After show() the map must be the same, so a picture
    // that is loading again, or has changed its address, fails the comparison.
    const auto prepared = picturesUnder(*qobject_cast<QQuickItem*>(screen.get()));
    EXPECT_FALSE(player.canTap("Market"));

    stall.show();
    player.settle();
    EXPECT_EQ(picturesUnder(*qobject_cast<QQuickItem*>(screen.get())), prepared);
    EXPECT_TRUE(player.canTap("Market"));
}

} // namespace
} // namespace orvanta
