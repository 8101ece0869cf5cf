pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

// A prize wheel under its pointer. The squares run anticlockwise, so that turning brings up the next.
Item {
    id: wheel

    required property SceneNode view
    property real angle
    readonly property SceneNode squares: view.node("squares")

    Picture {
        anchors.fill: parent
        name: "tavern/wheel"
        rotation: wheel.angle

        Repeater {
            model: wheel.squares.rows

            Item {
                id: square

                required property SceneNode row
                required property int index

                anchors.fill: parent
                rotation: -index * 360 / wheel.squares.count

                Picture {
                    objectName: "square"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: wheel.height * 0.095
                    size: wheel.height * 0.135
                    node: square.row.node("picture")
                }
                GameLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: wheel.height * 0.24
                    node: square.row.node("amount")
                    // A wheel that is scaled down keeps its numbers legible, and has no room for long words.
                    visible: text.length <= 5 || wheel.scale === 1
                    size: Math.max(text.length > 5 ? 0 : Theme.largeSize, Math.ceil(Theme.smallSize / wheel.scale))
                    font.bold: true
                }
            }
        }
    }

    Picture {
        objectName: "pointer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -14
        name: "tavern/pointer"
        size: 58
    }
}
