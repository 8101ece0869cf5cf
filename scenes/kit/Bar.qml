import QtQuick
import Orvanta

// A progress bar, with an optional text across it.
Rectangle {
    id: bar

    property SceneNode node
    property real fraction: node ? node.fraction : 0
    property color fill: Theme.good
    property alias text: label.text
    property alias labelNode: label.node

    implicitWidth: 200
    implicitHeight: 24
    visible: !node || node.active
    radius: Theme.roundEnd(height)
    color: Theme.night
    border.color: Theme.line

    Rectangle {
        visible: bar.fraction > 0
        x: 2
        y: 2
        width: Math.max(height, (bar.width - 4) * Math.min(bar.fraction, 1))
        height: bar.height - 4
        radius: Theme.roundEnd(height)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.fill, 1.15) }
            GradientStop { position: 1; color: Qt.darker(bar.fill, 1.3) }
        }
    }

    GameLabel {
        id: label
        anchors.centerIn: parent
        size: Theme.smallSize
        font.bold: true
        style: Text.Outline
        styleColor: "#99000000"
    }
}
