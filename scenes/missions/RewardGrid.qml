pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The six rewards of a mission or a quest, in `columns` of equal width.
GridLayout {
    id: grid

    required property SceneNode node
    property int size: Theme.bodySize

    columns: 3
    rowSpacing: 8
    columnSpacing: 8

    Repeater {
        model: [["Honor", "honor"], ["Exp", "experience"], ["Gold", "gold"], ["Iron", "iron"], ["Wood", "wood"], ["Food", "food"]]

        Chip {
            required property var modelData
            objectName: "reward" + modelData[0]
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            picture: "resource/" + modelData[1]
            node: grid.node.node("Reward" + modelData[0])
            size: grid.size
            opacity: node.text === "0" ? 0.4 : 1
        }
    }
}
