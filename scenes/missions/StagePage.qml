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

    function centreOf(position: int): point {
        const row = Math.floor(position / columns);
        const column = row % 2 ? columns - 1 - position % columns : position % columns;
        const sway = Math.sin(position * 2.1) * 0.13;
        return Qt.point(width * (0.09 + 0.84 * (column + 0.5) / columns), height * (0.09 + 0.8 * (row + 0.5 + sway) / rows));
    }

    visible: view.active

    Repeater {
        model: page.boxes.count - 1

        Item {
            id: road

            required property int index
            readonly property SceneNode goal: page.boxes.at(index + 1)
            readonly property point from: page.centreOf(index)
            readonly property point to: page.centreOf(index + 1)
            readonly property int steps: Math.round(Math.hypot(to.x - from.x, to.y - from.y) / 17)

            visible: goal.active

            Repeater {
                model: road.steps

                Rectangle {
                    required property int index
                    x: road.from.x + (road.to.x - road.from.x) * index / road.steps - width / 2
                    y: road.from.y + (road.to.y - road.from.y) * index / road.steps - width / 2
                    width: 10
                    height: 10
                    radius: 5
                    color: road.goal.node("panelLock").active ? "#803A2E1A" : Theme.goldBright
                    border { color: "#A02A1C06"; width: road.goal.node("panelLock").active ? 0 : 2 }
                }
            }
        }
    }

    Repeater {
        model: page.boxes.count

        StageBox {
            required property int index
            x: page.centreOf(index).x - width / 2
            y: page.centreOf(index).y - height / 2
            width: page.boxSize
            height: page.boxSize
            node: page.boxes.at(index)
        }
    }
}
