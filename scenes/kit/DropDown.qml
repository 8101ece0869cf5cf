pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// A button that unfolds a list of options. With a `listNode` the game decides when the list is
// open, in answer to `clicked`, `picked` and `closeRequested`; without one it opens by itself.
Tappable {
    id: dropDown

    property list<string> options
    property int currentIndex: -1
    property SceneNode listNode
    property bool unfolded: false

    signal picked(int index)
    signal closeRequested

    implicitWidth: 200
    implicitHeight: Theme.touch
    text: options[currentIndex] ?? ""
    onClicked: unfolded = true
    onPicked: unfolded = false
    onCloseRequested: unfolded = false

    ButtonFace {
        control: dropDown

        GameLabel {
            anchors { fill: parent; leftMargin: 16; rightMargin: 40 }
            text: dropDown.text
            font.bold: true
        }
        Picture {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            name: "ui/next"
            size: 18
            rotation: 90
            tint: Theme.gold
        }
    }

    Modal {
        id: cover

        readonly property point corner: visible ? dropDown.mapToItem(cover, 0, dropDown.height + 4) : Qt.point(0, 0)

        node: dropDown.listNode
        visible: dropDown.visible && (node ? node.active : dropDown.unfolded)
        color: "transparent"
        closesOnTap: true
        onCloseRequested: dropDown.closeRequested()

        Card {
            x: cover.corner.x
            y: Math.min(cover.corner.y, cover.height - height - Theme.gap)
            width: dropDown.width
            height: Math.min(dropDown.options.length * Theme.touch + 2 * padding, cover.height - 2 * Theme.gap)
            padding: 4
            border.color: Theme.trim

            GameList {
                anchors.fill: parent
                spacing: 0
                model: dropDown.options
                delegate: TabItem {
                    required property int index
                    required property string modelData
                    width: dropDown.width - 8
                    text: modelData
                    selected: index === dropDown.currentIndex
                    onClicked: dropDown.picked(index)
                }
            }
        }
    }
}
