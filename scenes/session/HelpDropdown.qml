import QtQuick
import Orvanta
import "../kit"

// The town's help button, and what unfolds below it.
IconButton {
    id: help

    readonly property SceneNode view: Scene.view("Dropdown")

    text: "Help"
    picture: "ui/help"
    color: Theme.panelTop
    onClicked: view.call("toggle")

    Frame {
        anchors { top: parent.bottom; right: parent.right; topMargin: Theme.tight }
        visible: help.view.active
        width: 260
        height: entries.height + 2 * 16

        // A tap between the buttons is not a tap on the land.
        MouseArea { anchors.fill: parent }

        Column {
            id: entries
            anchors.centerIn: parent
            spacing: 8

            GameButton {
                width: 228
                text: "Game guide"
                picture: "ui/help"
                onClicked: Scene.view("SettingsMenu").call("openTutorial")
            }
            GameButton {
                width: 228
                text: "Whitepaper"
                picture: "menu/research"
                onClicked: Scene.view("MenuActive").call("tutorialBrowser")
            }
        }
    }
}
