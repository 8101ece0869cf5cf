pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A line for each bonus that the boost token raises.
Repeater {
    required property SceneNode node

    model: node.rows

    Card {
        id: line

        required property SceneNode row

        Layout.fillWidth: true
        implicitHeight: 50
        visible: row.text !== ""
        padding: Theme.tight

        Chip {
            anchors.centerIn: parent
            pictureNode: line.row.node("icon")
            node: line.row
            size: 21
        }
    }
}
