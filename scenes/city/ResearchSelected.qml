import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

ResearchPopup {
    id: page

    view: Scene.view("ResearchSelected")
    onCloseRequested: Scene.view("MenuActive").call("Close")

    buttons: GameButton {
        implicitWidth: 280
        text: "Start research"
        picture: "menu/research"
        kind: GameButton.Primary
        onClicked: page.view.call("startResearch")
    }

    Card {
        Layout.fillWidth: true
        implicitHeight: 112

        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            node: page.view.node("nextLevel")
            size: Theme.largeSize
            color: Theme.gold
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            spacing: 40

            Chip { picture: "resource/wood"; node: page.view.node("WoodCost") }
            Chip { picture: "resource/gold"; node: page.view.node("GoldCost") }
            Chip { picture: "resource/time"; node: page.view.node("TimeCost") }
        }
    }
}
