import QtQuick
import "../kit"

// A way into a lesser menu: lighter than a tile, so that the land shows around it.
Tappable {
    id: medallion

    property string picture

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
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: caption.width + 14
        height: 22
        radius: 11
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
