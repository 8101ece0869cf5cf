pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property bool ozmars: view.node("ozmarsSeparator").active

    view: Scene.view("Blend_Select")
    title: "Blend NFTs"
    picture: "menu/blend"
    panelHeight: 690
    onCloseRequested: Scene.view("SpellBook").call("closeBlend")

    headerExtras: Chip {
        visible: Scene.view("Blend").node("verifying").active
        picture: "resource/time"
        text: "Your blend is being verified…"
        size: Theme.bodySize
        color: Theme.gold
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.margin

            Tabs {
                Layout.fillWidth: false

                TabItem { text: "Ozmars"; selected: page.ozmars; onClicked: page.view.call("selectOzmarBlend") }
                TabItem {
                    text: "Heroes"
                    selected: page.view.node("heroSeparator").active
                    onClicked: page.view.call("selectHeroeBlend")
                }
            }
            Tabs {
                Repeater {
                    model: page.view.node("steps").rows

                    TabItem {
                        required property int index
                        required property SceneNode row
                        text: row.text
                        selected: row.selected
                        onClicked: page.view.call("selectRarity", index + 1)
                    }
                }
            }
        }

        GridLayout {
            columns: page.ozmars ? 4 : 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: page.view.node(page.ozmars ? "ozmarBlendMenu" : "heroeBlendMenu").rows

                CardButton {
                    id: kind

                    required property int index
                    required property SceneNode row

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: row.active
                    selected: row.selected
                    text: face.main
                    onClicked: page.view.call("selectType", index + 1)

                    ItemFace { id: face; anchors.centerIn: parent; width: parent.width; node: kind.row; size: 148 }
                }
            }
        }
    }

    Sheet {
        node: page.view.node("blendActionMenu")
        title: "Pick three to blend"
        picture: "menu/blend"
        panelHeight: page.panelHeight
        onCloseRequested: page.view.call("closeAction")

        BlendPicker { anchors.fill: parent }
    }
}
