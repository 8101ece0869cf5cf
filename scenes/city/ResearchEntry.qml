import QtQuick
import Orvanta
import "../kit"

// One research of the tree: its picture, name and level.
CardButton {
    id: card

    required property SceneNode row
    required property int index
    readonly property bool locked: row.node("lockedResearch").active

    objectName: "research" + index
    node: row
    padding: 10
    trim: locked ? "transparent" : Theme.line

    Picture {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        node: card.row.node("picture")
        size: 60
        plate: true
        opacity: card.locked ? 0.3 : 1
    }
    Picture {
        anchors.centerIn: icon
        visible: card.locked
        name: "ui/lock"
        size: 30
    }
    GameLabel {
        anchors { left: icon.right; leftMargin: 10; right: parent.right; top: parent.top; topMargin: -2 }
        text: card.text
        size: 17
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        color: card.locked ? Theme.muted : Theme.text
    }
    Bar {
        anchors { left: icon.right; leftMargin: 10; right: info.left; rightMargin: Theme.tight; verticalCenter: info.verticalCenter }
        height: 26
        node: card.row.node("researchValue")
        labelNode: card.row.node("currentLevelResearch")
        fill: Qt.darker(Theme.rare, 2.5)
    }
    IconButton {
        id: info
        objectName: "researchInfo" + card.index
        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
        picture: "ui/info"
        onClicked: Scene.view("ResearchMain").call("showInfoResearch", card.index)
    }
}
