pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: popup

    required property int rarity

    view: Scene.view("ChestShop")
    title: view.node("offers").at(rarity).node("title").text + " chest"
    picture: view.node("offers").at(rarity).node("image").picture
    panelWidth: 660
    message: node.node("summary").text
    onCloseRequested: view.call("closeInfo", rarity)

    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: 48

        Repeater {
            model: popup.node.node("chances").count

            ValueRow {
                required property int index
                readonly property SceneNode chance: popup.node.node("chances").at(index)

                Layout.preferredWidth: 260
                picture: chance.node("image").picture
                caption: chance.text
                node: chance.node("percent")
                size: 21
            }
        }
    }
}
