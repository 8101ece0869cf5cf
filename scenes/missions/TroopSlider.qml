import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// One troop type of an army: how it fares against the foe, how many stay in town, and how many go.
Card {
    id: troop

    required property SceneNode view
    required property int index
    readonly property SceneNode row: view.node("troops/" + index)
    readonly property SceneNode chosen: row.node("sliderTroops")

    component Marker: Picture {
        size: node.width * 60
    }

    padding: Theme.tight
    trim: chosen.value > 0 ? Theme.trim : "transparent"

    RowLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Picture {
            node: troop.row.node("picture")
            plate: true
            opacity: troop.chosen.value > 0 || stock.text !== "0" ? 1 : 0.4
        }
        Column {
            Layout.preferredWidth: 116

            Row {
                GameLabel { node: troop.row.node("title"); size: 17; font.bold: true; rightPadding: 2 }
                Marker { anchors.verticalCenter: parent.verticalCenter; node: troop.row.node("benefitMission_1") }
                Marker { anchors.verticalCenter: parent.verticalCenter; node: troop.row.node("benefitMission_2") }
            }
            Row {
                GameLabel { id: stock; node: troop.row.node("Troops_Quantity"); size: Theme.smallSize; color: Theme.muted }
                GameLabel { text: " in town"; size: Theme.smallSize; color: Theme.muted }
            }
        }
        IconButton {
            objectName: "troopMinus" + troop.index
            picture: "ui/minus"
            repeats: true
            usable: troop.chosen.value > 0
            onClicked: troop.view.call("reduceTroop", troop.index)
        }
        GameSlider {
            objectName: "troopSlider" + troop.index
            Layout.fillWidth: true
            implicitWidth: 60
            node: troop.chosen
        }
        IconButton {
            objectName: "troopPlus" + troop.index
            picture: "ui/plus"
            repeats: true
            node: troop.row.node("plusButton")
            onClicked: troop.view.call("addTroop", troop.index)
        }
        GameLabel {
            objectName: "troopCount" + troop.index
            Layout.preferredWidth: 36
            text: troop.chosen.value
            color: troop.chosen.value > 0 ? Theme.gold : Theme.muted
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
