import QtQuick
import Orvanta
import "../kit"

// One Ozmar slot: closed, empty or filled. A tap chooses its Ozmar.
CardButton {
    id: slot

    required property SceneNode row
    readonly property bool filled: row.node("imageObject").active
    readonly property bool closed: row.node("blockedSlot").active

    signal removeRequested

    objectName: "slot"
    trim: filled ? Theme.rarity(row.node("rarity").text) : "transparent"
    padding: 14

    Column {
        anchors.centerIn: parent
        visible: !slot.filled
        spacing: Theme.gap

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84
            height: 84
            radius: 42
            color: slot.closed ? Theme.night : Theme.raised
            border { color: slot.closed ? Theme.line : Theme.trim; width: 2 }

            Picture {
                anchors.centerIn: parent
                name: slot.closed ? "ui/lock" : "ui/plus"
                size: 40
                tint: slot.closed ? Theme.line : Theme.gold
            }
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: slot.row.node("addOzmar").active
            text: "Add Ozmar"
            size: Theme.largeSize
        }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: slot.closed
            text: "Opens with level or research"
            color: Theme.muted
        }
    }

    Item {
        anchors.fill: parent
        visible: slot.filled

        Picture {
            id: portrait
            node: slot.row.node("imagesOzmars")
            size: 124
            plate: true
            tint: slot.trim
        }
        Column {
            anchors { left: portrait.right; leftMargin: 14; verticalCenter: portrait.verticalCenter }
            spacing: 4

            Heading { node: slot.row.node("kind") }
            GameLabel { node: slot.row.node("rarity"); color: Qt.lighter(slot.trim, 1.3); font.bold: true }
            GameLabel { node: slot.row.node("LevelText") }
        }
        IconButton {
            anchors.right: parent.right
            text: "Remove"
            picture: "ui/minus"
            onClicked: slot.removeRequested()
        }
        Column {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 4

            GameLabel { width: parent.width; node: slot.row.node("BonusOzmarsText"); size: 18; fontSizeMode: Text.HorizontalFit }
            GameLabel { node: slot.row.node("BonusGoldOzmarsText"); size: 18; color: Theme.gold }
        }
    }
}
