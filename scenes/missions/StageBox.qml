import QtQuick
import Orvanta
import "../kit"

// A stage on the map: a medallion to tap, or a padlock.
Item {
    id: box

    required property SceneNode node
    readonly property string number: node.node("number").text

    visible: node.active

    // The event's flag is dark, so it flies on a light disc.
    Rectangle {
        x: box.width * 0.8
        y: -box.height * 0.42
        width: box.width * 0.76
        height: width
        visible: flag.node.active
        radius: width / 2
        color: Theme.text
        border { color: Theme.epic; width: 4 }

        Picture {
            id: flag
            anchors.centerIn: parent
            width: node.width * parent.width / 310
            height: node.height * parent.width / 310
            node: box.node.node("ChildImage_CFEventFlag")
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
