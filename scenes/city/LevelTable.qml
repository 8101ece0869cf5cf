import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A building's effect now and at its next three levels.
ColumnLayout {
    id: table

    required property SceneNode view

    component LevelRow: Card {
        id: row

        required property SceneNode label

        Layout.fillWidth: true
        Layout.fillHeight: true

        GameLabel {
            anchors { fill: parent; leftMargin: 8 }
            node: row.label
            size: 21
            font.bold: row.selected
        }
    }

    spacing: 8

    LevelRow { label: table.view.node("CurrentLevel"); selected: true }
    LevelRow { label: table.view.node("NextLevel/0") }
    LevelRow { label: table.view.node("NextLevel/1") }
    LevelRow { label: table.view.node("NextLevel/2") }
}
