import QtQuick

// A way into a menu: a gold picture over its caption, with a dot when something waits there.
Tappable {
    id: tile

    property string picture
    property bool marked: false

    implicitWidth: 88
    implicitHeight: 76

    ButtonFace {
        control: tile
        upper: Theme.panelTop
        lower: Theme.panelBottom
        rim: tile.hovered ? Theme.gold : Qt.alpha(Theme.trim, 0.85)

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            name: tile.picture
            size: Math.min(tile.height - 36, tile.width - 2 * Theme.gap)
            tint: tile.live ? Theme.gold : Theme.line
        }
        GameLabel {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            text: tile.text
            size: tile.height > 120 ? Theme.bodySize : Theme.smallSize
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
