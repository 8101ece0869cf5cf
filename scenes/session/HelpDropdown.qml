import QtQuick
import Orvanta
import "../kit"

// The town's help button, and what unfolds below it.
IconButton {
    id: help

    readonly property SceneNode view: Scene.view("Dropdown")
    // The settings' buttons for the same two links, which are hidden when the link is not set.
    readonly property SceneNode guide: Scene.view("SettingsMenu").node("links/0")
    readonly property SceneNode whitepaper: Scene.view("SettingsMenu").node("links/1")

    visible: guide.active || whitepaper.active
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
                visible: help.guide.active
                text: help.guide.text
                picture: help.guide.picture
                onClicked: Scene.view("SettingsMenu").call("openTutorial")
            }
            GameButton {
                width: 228
                visible: help.whitepaper.active
                text: help.whitepaper.text
                picture: help.whitepaper.picture
                onClicked: Scene.view("MenuActive").call("tutorialBrowser")
            }
        }
    }
}
