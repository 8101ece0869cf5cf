import QtQuick
import "../kit"

// Stands above the note of an empty list.
Picture {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 40 }
    size: 140
    tint: Theme.line
}
