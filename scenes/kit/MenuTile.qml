import QtQuick

// A way into a menu: a gold picture over its caption, with a dot when something waits there.
Tappable {
    id: tile

    property string picture
    property bool marked: false
    readonly property bool large: height > 120

    implicitWidth: 88
    implicitHeight: 76

    ButtonFace {
        control: tile
        upper: Theme.panelTop
        lower: Theme.panelBottom
        rim: tile.hovered ? Theme.gold : Qt.alpha(Theme.trim, 0.85)

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (tile.height - 22 - height) / 2
            name: tile.picture
            size: Math.min(tile.height - 36, tile.width * 0.6)
            tint: tile.live ? Theme.gold : Theme.line
        }
        GameLabel {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: tile.large ? 16 : 6 }
            text: tile.text
            size: tile.large ? Theme.bodySize : Theme.smallSize
            color: tile.live ? Theme.text : Theme.muted
            font.bold: true
        }
        Rectangle {
            visible: tile.marked
            x: parent.width - 14
            y: -4
            width: 18
            height: 18
            radius: 9
            color: Theme.danger
            border { color: Theme.text; width: 2 }
        }
    }
}
