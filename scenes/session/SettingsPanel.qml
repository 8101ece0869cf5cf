import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The sound controls and the outside links, for the title screen and for the town.
GamePopup {
    id: panel

    required property SceneNode volume
    readonly property SceneNode sound: Scene.view("Setting").node("SoundToggleIn")

    picture: "ui/settings"
    title: "Settings"

    Card {
        Layout.fillWidth: true
        implicitHeight: controls.implicitHeight + 2 * padding
        padding: 16

        GridLayout {
            id: controls
            anchors.fill: parent
            columns: 3
            columnSpacing: Theme.gap

            Picture { name: panel.sound.selected ? "ui/sound" : "ui/mute"; size: 32; tint: Theme.gold }
            GameLabel { text: "Sound"; size: 21 }
            GameSwitch { objectName: "sound"; Layout.alignment: Qt.AlignRight; node: panel.sound }

            Picture { name: "ui/music"; size: 32; tint: Theme.gold }
            GameLabel { text: "Music"; size: 21 }
            GameSlider { objectName: "volume"; Layout.fillWidth: true; Layout.leftMargin: Theme.gap; node: panel.volume }
        }
    }

    GridLayout {
        columns: panel.panelWidth > 560 ? 3 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: Scene.view("SettingsMenu").node("links").rows

            GameButton {
                required property SceneNode row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                node: row
                picture: row.picture
            }
        }
    }

    GameLabel {
        Layout.fillWidth: true
        text: "Icons by the artists of game-icons.net, CC BY 3.0"
        size: Theme.smallSize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
