pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The three picks of a blend and its result, over the cards to pick from. Fills a sheet's content area.
ColumnLayout {
    id: blend

    readonly property SceneNode view: Scene.view("BlendPicker")

    component Portrait: Picture {
        required property SceneNode rarity

        size: 80
        plate: true
        tint: Theme.rarity(rarity.text)
    }

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true
        implicitHeight: 100
        padding: 10

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Repeater {
                model: blend.view.node("imageBlend").rows

                Portrait {
                    id: input

                    required property int index
                    required property SceneNode row

                    node: row
                    rarity: blend.view.node("inputRarity")

                    Tappable {
                        objectName: "removePick"
                        anchors.fill: parent
                        visible: input.node.selected
                        text: "Remove pick"
                        onClicked: Scene.view("InventorySelect").call("blendDelete", input.index)

                        Rectangle {
                            anchors { top: parent.top; right: parent.right; margins: -5 }
                            width: 28
                            height: 28
                            radius: 14
                            color: Qt.lighter(Theme.danger, parent.hovered ? 1.2 : 1)

                            Picture { anchors.centerIn: parent; name: "ui/close"; size: 14 }
                        }
                    }
                }
            }
            Picture { name: "ui/next"; size: 32; tint: Theme.gold }
            Portrait { node: blend.view.node("imageGet"); rarity: blend.view.node("resultRarity") }
            Column {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.tight
                spacing: Theme.tight

                Heading { node: blend.view.node("resultRarity"); color: Theme.rarity(node.text) }
                Chip { picture: "resource/gold"; node: blend.view.node("costBlendText"); size: Theme.bodySize }
            }
            GameLabel {
                Layout.rightMargin: Theme.gap
                visible: !start.visible
                text: "Pick three cards to blend"
                color: Theme.muted
            }
            GameButton {
                id: start
                objectName: "startBlend"
                implicitWidth: 220
                visible: blend.view.node("BlendButton").active
                text: "Blend"
                picture: "menu/blend"
                kind: GameButton.Primary
                onClicked: Scene.view("Blend").call("startBlend")
            }
        }
    }

    InventoryCards {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.rightMargin: -Theme.gap
    }
}
