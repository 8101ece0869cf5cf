import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("BuildingInfo")
    title: Scene.view("CenterMenu").node("BuildingName").text
    picture: "menu/building-info"
    panelWidth: 820
    panelHeight: 420
    onCloseRequested: closeMenu()

    BuildingPortrait {
        id: portrait
        width: 320
        height: parent.height
        node: page.view.node("image")
    }

    LevelTable {
        anchors { fill: parent; leftMargin: portrait.width + 20 }
        view: page.view
    }
}
