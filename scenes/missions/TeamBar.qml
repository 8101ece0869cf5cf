import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// Both teams' scores, on a bar that they share by them.
Rectangle {
    id: bar

    required property SceneNode node
    readonly property color teamA: "#4DA3FF"
    readonly property color teamB: "#FF4D4D"

    Layout.fillWidth: true
    implicitHeight: 32
    visible: node.active
    radius: 6
    color: Qt.darker(teamB, 1.4)

    Rectangle {
        width: bar.width * bar.node.node("targetFraction").fraction
        height: bar.height
        radius: bar.radius
        color: Qt.darker(bar.teamA, 1.4)
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        GameLabel { Layout.fillWidth: true; node: bar.node.node("pointsAText"); font.bold: true }
        GameLabel { node: bar.node.node("pointsBText"); font.bold: true }
    }
}
