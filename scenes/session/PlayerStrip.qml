import QtQuick
import Orvanta
import "../kit"

// Avatar, level, name and honour bar; a tap opens the profile.
Tappable {
    id: strip

    readonly property SceneNode view: Scene.view("Player")
    readonly property SceneNode standing: Scene.view("ProfileSlider")

    text: "Profile"
    implicitWidth: 250
    implicitHeight: 68
    radius: Theme.roundEnd(height)
    onClicked: Scene.view("MenuActive").call("Profile")

    ButtonFace {
        control: strip
        upper: Theme.panelTop
        lower: Theme.panelBottom
        rim: Theme.trim

        Rectangle {
            x: 5
            y: 5
            width: 58
            height: 58
            radius: 29
            color: Theme.well
            border { color: Theme.gold; width: 2 }

            Picture {
                anchors.centerIn: parent
                name: strip.view.node("currentAvatar").picture || "menu/profile"
                size: 40
                tint: Theme.gold
            }
        }
        Rectangle {
            x: 42
            y: 41
            width: 28
            height: 28
            radius: 14
            color: Theme.gold
            border { color: Theme.night; width: 2 }

            GameLabel {
                anchors.centerIn: parent
                node: strip.standing.node("currentLevel")
                size: Theme.smallSize
                color: Theme.ink
                font.bold: true
            }
        }
        GameLabel {
            x: 72
            y: 9
            width: parent.width - x - 20
            node: strip.view.node("PlayerText")
            font.bold: true
            fontSizeMode: Text.HorizontalFit
        }
        Bar {
            x: 74
            y: 36
            width: parent.width - x - Theme.margin
            height: 22
            node: strip.view.node("expSlider")
            labelNode: strip.standing.node("currentHonor")
            fill: Qt.darker(Theme.goldDeep, 1.25)
        }
    }
}
