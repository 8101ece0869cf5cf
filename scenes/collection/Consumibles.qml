pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property bool blending: view.node("blendControls").active
    readonly property var tabs: [
        { name: "Resources", item: "Resource pack", picture: "resource/storage", empty: "No resource packs. Chests and the battle pass hold them." },
        { name: "Chests", item: "Chest", picture: "chest/0", empty: "No chests. Buy one in the shop, or win one on the wheel." },
        { name: "Tokens", item: "Boost token", picture: "token/0", empty: "No boost tokens. The shop sells them, and chests hold them." },
        { name: "Powers", item: "Power", picture: "menu/powers", empty: "No powers. The shop sells them, and chests hold them." },
        { name: "Experience", item: "Experience", picture: "item/experience", empty: "No experience items. Chests and blends give them." }
    ]
    readonly property var tab: tabs.find((_, index) => view.node("imageButton/" + index).selected) ?? tabs[0]

    view: Scene.view("Consumibles")
    title: blending ? "Blend experience" : "Items"
    picture: blending ? "menu/item-blend" : "menu/items"
    panelHeight: 690
    onCloseRequested: blending ? Scene.view("BlendItems").call("closeMenuExp") : view.call("close")
    onTabChanged: grid.positionViewAtBeginning()

    headerExtras: GameButton {
        objectName: "activeToken"
        implicitHeight: Theme.touch
        visible: !page.blending
        text: Scene.view("ActiveTokens").node("timer").text
        picture: "menu/tokens"
        onClicked: Scene.view("ActiveTokens").call("open")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            visible: !page.blending

            Repeater {
                model: page.tabs

                TabItem {
                    required property int index
                    required property var modelData
                    text: modelData.name
                    selected: page.view.node("imageButton/" + index).selected
                    onClicked: page.view.call("selectTypeMenu", index)
                }
            }
        }

        GameGrid {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: -Theme.gap
            node: page.view.node("items")
            itemHeight: 238
            emptyText: page.tab.empty

            EmptyEmblem { parent: grid; visible: grid.count === 0; name: page.tab.picture }

            delegate: Card {
                id: cell

                required property SceneNode row

                width: grid.itemWidth
                height: grid.itemHeight
                trim: face.rarity
                selected: row.node("coverSelected").active

                ItemFace { id: face; width: parent.width; node: cell.row; size: 94; caption: page.tab.item }
                Picture { anchors.right: parent.right; visible: cell.selected; name: "ui/check"; size: 32; tint: Theme.gold }
                GameButton {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Theme.touch
                    node: cell.row.node("button")
                }
            }
        }

        RowLayout {
            visible: page.blending
            spacing: Theme.gap

            GameButton { text: "Select all"; onClicked: page.view.call("selectAllBlend") }
            GameButton { text: "Unselect all"; onClicked: page.view.call("removeAllBlend") }
            GameLabel { Layout.fillWidth: true; node: page.view.node("totalExpSelected"); size: Theme.largeSize }
            Chip { picture: "resource/gold"; node: page.view.node("totalCost") }
            GameButton {
                objectName: "blendExperience"
                implicitWidth: 220
                node: page.view.node("blendButton")
                text: "Blend"
                picture: "menu/item-blend"
                kind: GameButton.Primary
                onClicked: Scene.view("BlendItems").call("confirmSpendGoldExp")
            }
        }
    }

    Confirmation {
        node: page.view.node("replacePowerPanel")
        picture: "menu/powers"
        title: "Replace the power?"
        message: "A power of this kind is already running. The new one takes its place, and the time that is left is lost."
        confirmText: "Replace"
        dangerous: true
        onConfirmed: page.view.call("usePowerReplaced")
        onCloseRequested: page.view.call("closeReplace")
    }
}
