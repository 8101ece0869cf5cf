import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

ResearchPopup {
    id: page

    view: Scene.view("ResearchInfo")
    onCloseRequested: Scene.view("MenuActive").call("Close")

    GridLayout {
        flow: GridLayout.TopToBottom
        rows: 5
        rowSpacing: Theme.tight
        columnSpacing: Theme.gap

        Repeater {
            model: page.view.node("bonusText").rows

            Card {
                id: level

                required property SceneNode row

                Layout.fillWidth: true
                implicitHeight: 44
                node: row

                GameLabel { anchors.centerIn: parent; node: level.row; font.bold: level.selected }
            }
        }
    }
}
