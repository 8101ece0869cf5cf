import QtQuick
import Orvanta
import "../kit"

// An Ozmar or a hero in the colour of its rarity. While it is locked, a tap goes to the lock.
Item {
    id: card

    required property SceneNode row
    readonly property color trim: Theme.rarity(row.node("frame").text)
    readonly property bool locked: row.node("blocked").active

    component Fact: GameLabel {
        width: parent.width
        visible: text !== ""
        size: 18
    }

    Card {
        anchors.fill: parent
        trim: card.trim
        selected: tapArea.hovered
        opacity: tapArea.usable ? 1 : 0.5
        scale: tapArea.pressed ? 0.98 : 1

        Picture {
            id: portrait
            width: 176
            height: parent.height
            node: card.row.node("image")
            plate: true
            tint: card.trim
        }

        Loader {
            anchors.fill: portrait
            active: card.locked
            sourceComponent: Rectangle {
                radius: Theme.radius
                color: "#D90B101B"

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.tight

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; name: "ui/lock"; size: 56 }
                    GameLabel { anchors.horizontalCenter: parent.horizontalCenter; node: card.row.node("blocked"); size: Theme.headingSize; font.bold: true } // qmllint disable unqualified
                    GameLabel { anchors.horizontalCenter: parent.horizontalCenter; text: "New arrival"; color: Theme.muted; size: Theme.smallSize }
                }
            }
        }

        Item {
            anchors { fill: parent; leftMargin: portrait.width + 16; rightMargin: 4 }

            Heading {
                id: title
                anchors { left: parent.left; right: assetId.left }
                node: card.row.node("title")
                size: 28
            }
            GameLabel {
                id: assetId
                anchors { right: parent.right; baseline: title.baseline }
                node: card.row.node("id")
                size: Theme.smallSize
                color: Theme.muted
            }
            Column {
                y: 40
                width: parent.width
                spacing: 6

                Fact { node: card.row.node("rarity"); color: Qt.lighter(card.trim, 1.3); font.bold: true }
                Fact { node: card.row.node("civ") }
                Fact { node: card.row.node("bonus") }
                Fact { node: card.row.node("gold") }
                Fact { node: card.row.node("status") }
            }
            Chip {
                id: level
                anchors.bottom: parent.bottom
                picture: "ui/level"
                node: card.row.node("level")
                size: Theme.bodySize
            }
            Bar {
                anchors { left: level.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: level.verticalCenter }
                node: card.row.node("slider")
                labelNode: card.row.node("exp")
            }
        }
    }

    Tappable {
        id: tapArea
        objectName: card.locked ? "lockedCard" : "card"
        anchors.fill: parent
        node: card.row.node(card.locked ? "blocked" : "button")
        text: card.row.node("title").text.replace(/<[^>]*>/g, "").trim()
    }
}
