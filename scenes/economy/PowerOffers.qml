pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The shop's powers, one rarity at a time.
ColumnLayout {
    id: tab

    readonly property var rarities: ["Rare", "Epic", "Legendary"]
    readonly property var panels: [Scene.view("ShopMenuRare"), Scene.view("ShopMenuEpic"), Scene.view("ShopMenuLegend")]
    readonly property int rarity: Math.max(panels.findIndex(panel => panel.active), 0)
    readonly property SceneNode view: panels[rarity]

    anchors.fill: parent
    visible: view.active
    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin

        GameLabel { Layout.fillWidth: true; text: "A power starts when you use it from your items."; color: Theme.muted }
        Tabs {
            Layout.fillWidth: false

            Repeater {
                model: tab.rarities

                TabItem {
                    required property int index
                    required property string modelData
                    text: modelData
                    selected: index === tab.rarity
                    onClicked: tab.view.call("selectOtherRarity", index)
                }
            }
        }
    }

    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: tab.view.node("offers").count

            Card {
                id: card

                required property int index
                readonly property SceneNode offer: tab.view.node("offers").at(index)

                Layout.fillWidth: true
                Layout.fillHeight: true
                trim: Theme.rarity(tab.rarities[tab.rarity])

                GridLayout {
                    anchors.fill: parent
                    columns: 2
                    columnSpacing: Theme.gap

                    Picture { node: card.offer.node("image"); size: 116; plate: true; tint: card.trim }
                    ColumnLayout {
                        spacing: 2

                        Heading { Layout.fillWidth: true; node: card.offer.node("title"); size: 22; fontSizeMode: Text.HorizontalFit }
                        GameLabel { Layout.fillWidth: true; node: card.offer.node("description"); size: 17; color: Theme.muted; wrapMode: Text.Wrap }
                        GameLabel { node: card.offer.node("owned"); size: 17; color: Theme.gold; font.bold: true }
                    }
                    Chip { Layout.alignment: Qt.AlignHCenter; picture: "resource/time"; node: card.offer.node("timeValue") }
                    PriceButton { Layout.fillWidth: true; node: card.offer.node("goldValue") }
                }
            }
        }
    }
}
