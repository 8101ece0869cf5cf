import QtQuick
import "../kit"

// A list of missions that shows a faint emblem over its note while it is empty.
GameList {
    id: list

    property alias emblem: picture.name

    Picture {
        id: picture
        parent: list
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 44 }
        visible: list.count === 0
        size: 120
        tint: Theme.line
    }
}
