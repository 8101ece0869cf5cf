pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: popup

    readonly property SceneNode rewards: view.node("rewards")
    readonly property int perRow: rewards.count <= 5 ? Math.max(rewards.count, 1) : Math.min(Math.ceil(rewards.count / 2), 5)

    view: Scene.view("PanelRewards")
    title: "The chest held"
    panelWidth: Math.max(560, grid.implicitWidth + 2 * Theme.margin)
    onCloseRequested: view.call("close")
    buttons: GameButton { implicitWidth: 240; text: "Collect"; kind: GameButton.Primary; onClicked: popup.dismiss() }

    GameGrid {
        id: grid
        Layout.alignment: Qt.AlignHCenter
        Layout.rightMargin: -Theme.gap
        implicitWidth: columns * 222
        implicitHeight: Math.min(Math.ceil(popup.rewards.count / columns), 2) * cellHeight
        node: popup.rewards
        columns: popup.perRow
        itemHeight: 208

        delegate: Card {
            id: slot

            required property SceneNode row

            width: grid.itemWidth
            height: grid.itemHeight
            trim: face.rarity

            // Collectibles come with a larger picture than items.
            ItemFace {
                id: face
                anchors.bottom: parent.bottom
                width: parent.width
                node: slot.row
                size: 100 + 2 * slot.row.node("image").width
            }
        }
    }
}
