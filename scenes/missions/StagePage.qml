pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

// One page of stages, along a road that winds from the top left.
Item {
    id: page

    required property SceneNode view
    readonly property SceneNode boxes: view.node("boxes")
    readonly property int columns: Math.max(view.node("columns").value, 1)
    readonly property int rows: Math.ceil(boxes.count / columns)
    readonly property real boxSize: rows > 3 ? 58 : 76

    // As shares of the page's width and height.
    function placeOf(position: int): point {
        const row = Math.floor(position / columns);
        const column = row % 2 ? columns - 1 - position % columns : position % columns;
        const sway = Math.sin(position * 2.1) * 0.13;
        return Qt.point(0.09 + 0.84 * (column + 0.5) / columns, 0.09 + 0.8 * (row + 0.5 + sway) / rows);
    }

    visible: view.active

    Repeater {
        model: page.boxes.count - 1

        Item {
            id: road

            required property int index
            readonly property SceneNode goal: page.boxes.at(index + 1)
            readonly property bool locked: goal.node("panelLock").active
            readonly property point from: page.placeOf(index)
            readonly property point way: Qt.point(page.placeOf(index + 1).x - from.x, page.placeOf(index + 1).y - from.y)
            // Not by the page's size, or the dots would be made anew for each size that it passes through.
            readonly property int steps: Math.round(Math.hypot(way.x * 68, way.y * 29))

            x: page.width * from.x
            y: page.height * from.y
            visible: goal.active

            Repeater {
                model: road.steps

                Rectangle {
                    required property int index
                    x: page.width * road.way.x * index / road.steps - 5
                    y: page.height * road.way.y * index / road.steps - 5
                    width: 10
                    height: 10
                    radius: 5
                    color: road.locked ? "#803A2E1A" : Theme.goldBright
                    border { color: "#A02A1C06"; width: road.locked ? 0 : 2 }
                }
            }
        }
    }

    Repeater {
        model: page.boxes.count

        StageBox {
            required property int index
            x: page.width * page.placeOf(index).x - width / 2
            y: page.height * page.placeOf(index).y - height / 2
            width: page.boxSize
            height: page.boxSize
            node: page.boxes.at(index)
        }
    }
}
