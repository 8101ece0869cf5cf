import QtQuick
import Orvanta
import "../kit"

// The building last tapped, and what can be done with it. Narrow enough to stand beside the menu row.
Rectangle {
    id: strip

    readonly property SceneNode view: Scene.view("CenterMenu")

    component Action: MenuTile {
        implicitWidth: 76
        implicitHeight: 62
        radius: 9
    }

    visible: view.node("BuildingName").text !== ""
    implicitWidth: column.implicitWidth + 10
    implicitHeight: column.implicitHeight + 10
    radius: Theme.radius
    color: Theme.glass
    border { color: Theme.trim; width: 1.5 }

    Column {
        id: column
        anchors.centerIn: parent

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            node: strip.view.node("BuildingName")
            size: Theme.largeSize
        }
        Row {
            spacing: 4

            Action { objectName: "stripUpgrade"; node: strip.view.node("ButtonsCenter/0"); text: "Upgrade"; picture: "menu/upgrade" }
            Action { objectName: "stripInfo"; node: strip.view.node("ButtonsCenter/1"); text: "Info"; picture: "menu/building-info" }
            Action { objectName: "stripTrain"; node: strip.view.node("ButtonsCenter/2"); text: "Train"; picture: "menu/training" }
            Action { objectName: "stripResearch"; node: strip.view.node("ButtonsCenter/3"); text: "Study"; picture: "menu/research" }
        }
    }
}
