import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The building last tapped, and what can be done with it.
Rectangle {
    id: strip

    readonly property SceneNode view: Scene.view("CenterMenu")

    component Action: MenuTile {
        implicitWidth: 82
        implicitHeight: 62
        radius: 9
    }

    visible: view.node("BuildingName").text !== ""
    implicitWidth: row.implicitWidth + 16 + 7
    implicitHeight: 76
    radius: Theme.radius
    color: Theme.glass
    border { color: Theme.trim; width: 1.5 }

    RowLayout {
        id: row
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.tight

        Heading {
            Layout.rightMargin: Theme.tight
            node: strip.view.node("BuildingName")
            size: Theme.largeSize
        }
        Action { objectName: "stripUpgrade"; node: strip.view.node("ButtonsCenter/0"); text: "Upgrade"; picture: "menu/upgrade" }
        Action { objectName: "stripInfo"; node: strip.view.node("ButtonsCenter/1"); text: "Info"; picture: "menu/building-info" }
        Action { objectName: "stripTrain"; node: strip.view.node("ButtonsCenter/2"); text: "Train"; picture: "menu/training" }
        Action { objectName: "stripResearch"; node: strip.view.node("ButtonsCenter/3"); text: "Study"; picture: "menu/research" }
    }
}
