pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The Ozmar that powers a building up, or the invitation to choose one.
Card {
    id: slot

    required property SceneNode view
    readonly property bool vacant: view.node("PowerUp_AddOzmar").active

    padding: 16

    MenuTile {
        id: add
        visible: slot.vacant
        width: 170
        height: parent.height
        text: "Add Ozmar"
        picture: "menu/ozmars"
        onClicked: slot.view.call("selectOzmar")
    }

    Picture {
        anchors.fill: add
        node: slot.view.node("ozmarsImage")
        plate: true
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: add.width + 20 }
        spacing: 8

        GameLabel {
            Layout.fillWidth: true
            visible: slot.vacant
            text: "An Ozmar makes this building's upgrades faster and cheaper, and strengthens its effect. It stays for at least three days."
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        Repeater {
            model: 3

            GameLabel {
                required property int index
                Layout.fillWidth: true
                visible: !slot.vacant
                node: slot.view.node("PowerUp_Bonus/" + index)
                fontSizeMode: Text.HorizontalFit
            }
        }
        Spacer {}
        RowLayout {
            Chip {
                visible: text !== ""
                picture: "ui/lock"
                node: slot.view.node("PowerUp_TimeOzmar")
            }
            GameButton {
                visible: slot.view.node("PowerUp_ButtonClose").active
                implicitHeight: Theme.touch
                text: "Remove"
                kind: GameButton.Danger
                onClicked: slot.view.call("showConfirmRemove")
            }
            Spacer {}
            IconButton {
                visible: slot.view.node("PowerUp_Info").active
                text: "Power-up rules"
                picture: "ui/help"
                onClicked: slot.view.call("showInfo")
            }
        }
    }
}
