pragma ComponentBehavior: Bound
import QtQuick
import "../kit"

// Shows the faces 1 to 6 as pips, and any other as it is written.
Rectangle {
    id: die

    property string face
    property real size: 120
    // Places on a grid of three by three.
    readonly property var pips: ({
        1: [4], 2: [2, 6], 3: [2, 4, 6], 4: [0, 2, 6, 8], 5: [0, 2, 4, 6, 8], 6: [0, 2, 3, 5, 6, 8]
    })[face] ?? []

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.18
    antialiasing: true
    border { color: Theme.trim; width: size / 45 }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.text }
        GradientStop { position: 1; color: Qt.darker(Theme.text, 1.22) }
    }

    Repeater {
        model: die.pips

        Rectangle {
            required property int modelData

            x: die.size * (0.25 + 0.25 * (modelData % 3)) - radius
            y: die.size * (0.25 + 0.25 * Math.floor(modelData / 3)) - radius
            width: die.size * 0.18
            height: width
            radius: width / 2
            color: Theme.ink
        }
    }

    GameLabel {
        anchors.centerIn: parent
        visible: die.pips.length === 0
        text: die.face || "?"
        size: die.size * 0.6
        color: die.face ? Theme.danger : Theme.ink
        font.bold: true
    }
}
