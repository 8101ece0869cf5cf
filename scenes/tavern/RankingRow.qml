import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// One place of a ranking. The first three wear a medal.
Card {
    id: entry

    required property SceneNode position
    property alias avatar: portrait.node
    property alias userName: name.node
    property alias honor: score.node
    property color medal: ({ 1: Theme.legendary, 2: Theme.muted, 3: Theme.caption })[position.text] ?? "transparent"

    implicitHeight: 62
    padding: 7

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.tight; rightMargin: Theme.gap }
        spacing: 14

        Rectangle {
            implicitWidth: 42
            implicitHeight: 42
            radius: 21
            color: entry.medal

            GameLabel {
                anchors.centerIn: parent
                node: entry.position
                size: 21
                color: entry.medal.a > 0 ? Theme.ink : Theme.muted
                font.bold: true
            }
        }
        Avatar { id: portrait }
        GameLabel { id: name; Layout.fillWidth: true; size: 21; font.bold: true }
        GameLabel { id: score; size: 21; font.bold: true }
    }
}
