pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("OzmarsMenu")
    title: "Ozmars"
    picture: "menu/ozmars"
    onCloseRequested: closeMenu()

    footer: [
        Heading { text: "Set bonus"; size: Theme.largeSize },
        GameLabel {
            Layout.fillWidth: true
            text: "Three Ozmars of one civilization add to the gold from missions."
            color: Theme.muted
        },
        Repeater {
            model: page.view.node("civilizationBonusText").rows

            GameLabel {
                required property SceneNode row
                node: row
                size: Theme.largeSize
                color: Theme.good
                font.bold: true
            }
        }
    ]

    Grid {
        id: grid
        anchors.fill: parent
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: page.view.node("ozmarSlots").rows

            OzmarSlot {
                required property int index
                width: (grid.width - 2 * Theme.gap) / 3
                height: (grid.height - Theme.gap) / 2
                onClicked: page.view.call("selectOzmar", index)
                onRemoveRequested: page.view.call("removeOzmar", index)
            }
        }
    }
}
