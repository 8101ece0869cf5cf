import QtQuick
import Orvanta
import "../kit"

// A stage on the map: a medallion to tap, or a padlock.
Item {
    id: box

    required property SceneNode node
    readonly property string number: node.node("number").text

    visible: node.active

    // An open event mission: a halo in the event's colour, and a flag whose dark picture serves as its shadow.
    Item {
        anchors.fill: parent
        visible: shadow.node.active

        Rectangle {
            anchors { fill: parent; margins: -15 }
            radius: width / 2
            color: Qt.alpha(Theme.epic, 0.75)
            border { color: Theme.text; width: 2 }
        }
        Picture {
            id: shadow
            x: box.width * 0.62
            y: -box.height * 0.62
            width: node.width * box.width / 200
            height: node.height * box.width / 200
            node: box.node.node("ChildImage_CFEventFlag")

            Picture { x: -3; y: -3; width: shadow.width; height: shadow.height; name: shadow.name; tint: "#FF3355" }
        }
    }

    Rectangle {
        anchors { fill: parent; margins: 8 }
        visible: box.node.node("panelLock").active
        radius: width / 2
        color: "#D9222B3D"
        border { color: Theme.line; width: 2 }

        Column {
            anchors.centerIn: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; name: "ui/lock"; size: box.width * 0.28; tint: Theme.muted }
            GameLabel { anchors.horizontalCenter: parent.horizontalCenter; text: box.number; size: Theme.smallSize; color: Theme.muted; font.bold: true }
        }
    }

    Tappable {
        id: button
        objectName: "stage" + box.number
        anchors.fill: parent
        node: box.node.node("panelComplete")
        text: "Stage " + box.number
        radius: width / 2

        Rectangle {
            anchors { fill: parent; margins: -9 }
            visible: button.selected
            radius: width / 2
            color: "#70FFF3C4"
            border { color: Theme.text; width: 2 }
        }
        ButtonFace {
            control: button
            upper: button.selected ? Theme.goldBright : Theme.raised
            lower: button.selected ? Theme.goldDeep : Theme.panelBottom
            rim: button.selected ? Theme.ink : Theme.gold

            GameLabel {
                anchors.centerIn: parent
                text: box.number
                size: box.width * 0.42
                color: button.selected ? Theme.ink : Theme.gold
                font.bold: true
            }
        }
    }
}
