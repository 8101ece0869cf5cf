pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("ChangeAvatar")
    title: "Avatar"
    picture: "ui/palette"
    panelHeight: 570
    onCloseRequested: view.call("close")

    GameGrid {
        id: grid
        anchors { fill: parent; rightMargin: preview.width + Theme.tight; bottomMargin: -Theme.gap }
        node: page.view.node("totalAvatars")
        columns: 7
        itemHeight: 104
        delegate: CardButton {
            id: cell

            required property int index
            required property SceneNode row

            width: grid.itemWidth
            height: grid.itemHeight
            text: "Avatar " + (index + 1)
            selected: row.selected
            padding: Theme.tight
            onClicked: page.view.call("selectNewAvatar", index + 1)

            Picture { anchors.fill: parent; node: cell.row; plate: true }
        }
    }

    Card {
        id: preview
        anchors.right: parent.right
        width: 260
        height: parent.height
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            AvatarPortrait { avatar: page.view.node("currentAvatar"); size: 220 }
            Chip {
                Layout.alignment: Qt.AlignCenter
                picture: "resource/gold"
                node: page.view.node("currentCost")
            }
            GameButton {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                node: page.view.node("confirmButton")
                text: "Confirm"
                kind: GameButton.Primary
                onClicked: page.view.call("confirmAvatar")
            }
        }
    }
}
