pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A shop tab whose offers stand side by side.
ColumnLayout {
    id: tab

    required property SceneNode view
    required property var trims
    property alias note: noteLabel.text
    property bool hasContents: false
    // Whether an offer counts down while it is in force.
    property bool timed: false

    anchors.fill: parent
    visible: view.active
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Repeater {
            model: tab.view.node("offers").count

            Card {
                id: card

                required property int index
                readonly property SceneNode offer: tab.view.node("offers").at(index)
                readonly property bool running: tab.timed && offer.node("locked").active

                Layout.fillWidth: true
                Layout.fillHeight: true
                trim: tab.trims[index]
                padding: 16

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8

                    Picture {
                        Layout.alignment: Qt.AlignHCenter
                        node: card.offer.node("image")
                        size: Math.min(card.width - 2 * card.padding, 200)
                        plate: true
                        tint: card.trim

                        Rectangle {
                            anchors.fill: parent
                            visible: card.running
                            radius: Theme.radius
                            color: Theme.scrim

                            Picture { anchors.centerIn: parent; name: "ui/lock"; size: 72; tint: Theme.gold }
                        }
                    }
                    Heading { Layout.alignment: Qt.AlignHCenter; node: card.offer.node("title") }
                    GameLabel {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        node: card.offer.node("description")
                        color: Theme.muted
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignTop
                    }
                    GameLabel { Layout.alignment: Qt.AlignHCenter; visible: text !== ""; node: card.offer.node("owned"); color: Theme.gold; font.bold: true }
                    GameButton {
                        Layout.fillWidth: true
                        implicitHeight: Theme.touch
                        visible: tab.hasContents
                        text: "Contents"
                        picture: "ui/info"
                        size: 18
                        onClicked: tab.view.call("infoChests", card.index)
                    }
                    WaitPlate {
                        Layout.fillWidth: true
                        visible: card.running
                        time: tab.timed ? card.offer.node("endTime") : null
                        caption: "Active for"
                        selected: true
                    }
                    PriceButton { Layout.fillWidth: true; node: card.offer.node("goldValue") }
                }
            }
        }
    }

    GameLabel { id: noteLabel; Layout.alignment: Qt.AlignHCenter; color: Theme.muted }
}
