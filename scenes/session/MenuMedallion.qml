import QtQuick
import "../kit"

// A way into a lesser menu: lighter than a tile, so that the land shows around it.
Tappable {
    id: medallion

    property string picture
    // Shows a dot: something waits there.
    property bool marked: false
    // Shown to the left, unless it is empty.
    property string countdown

    implicitWidth: 76
    implicitHeight: 72

    ButtonFace {
        control: medallion
        x: (medallion.width - width) / 2
        width: 56
        height: 56
        radius: 28
        upper: Theme.panelTop
        lower: Theme.panelBottom
        rim: medallion.hovered ? Theme.gold : Theme.trim

        Picture {
            anchors { centerIn: parent; verticalCenterOffset: -2 }
            name: medallion.picture
            size: 34
            tint: Theme.gold
        }
    }

    Rectangle {
        visible: medallion.marked
        x: 50
        width: 18
        height: 18
        radius: 9
        color: Theme.danger
        border { color: Theme.text; width: 2 }
    }

    Rectangle {
        visible: medallion.countdown !== ""
        x: 6 - width
        y: 16
        width: 80
        height: 24
        radius: Theme.roundEnd(height)
        color: Theme.glass

        GameLabel { anchors.centerIn: parent; text: medallion.countdown; size: Theme.smallSize; color: Theme.gold }
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: caption.width + 14
        height: 22
        radius: Theme.roundEnd(height)
        color: Theme.glass

        GameLabel {
            id: caption
            anchors.centerIn: parent
            text: medallion.text
            size: Theme.smallSize
            font.bold: true
        }
    }
}
