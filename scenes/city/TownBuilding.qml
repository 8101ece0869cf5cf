import QtQuick
import Orvanta
import "../kit"

// One building on its plot, with its name, level and countdown.
Tappable {
    id: building

    required property int kind
    required property point plot
    readonly property SceneNode sign: Scene.view("Buildings").node("signs").at(kind)
    readonly property SceneNode tapArea: Scene.view("menuManagement").node("BuildingsImage").at(kind)

    x: plot.x - width / 2
    y: plot.y - 90
    width: 200
    height: 152
    text: sign.node("buildingText").text
    // While a menu is open the building stays drawn, but takes no taps and puts its name plate away.
    enabled: tapArea.active
    onClicked: tapArea.click()

    Picture {
        x: (building.width - width) / 2
        y: -50
        width: 240
        height: 200
        name: "building/" + building.kind
        scale: building.pressed ? 0.98 : building.hovered ? 1.05 : 1
        transformOrigin: Item.Bottom

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }

    Rectangle {
        id: namePlate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: building.enabled
        width: caption.x + caption.width + 14
        height: 28
        radius: Theme.roundEnd(height)
        color: Theme.glass
        border.color: building.hovered ? Theme.gold : Theme.line

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: -2
            width: 32
            height: 32
            radius: 16
            border { color: Theme.ink; width: 1 }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldBright }
                GradientStop { position: 1; color: Theme.goldDeep }
            }

            GameLabel {
                objectName: "level" + building.kind
                anchors.centerIn: parent
                node: building.sign.node("levelsBuildingText")
                size: 17
                color: Theme.ink
                font.weight: Font.Black
            }
        }
        GameLabel {
            id: caption
            x: 37
            anchors.verticalCenter: parent.verticalCenter
            text: building.text
            size: 17
            font.bold: true
        }
    }

    Bar {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: namePlate.top; bottomMargin: 5 }
        visible: building.sign.node("timerObject").active
        width: 120
        node: building.sign.node("timerSlider")
        labelNode: building.sign.node("timeValue")
        border.color: Theme.trim
    }
}
