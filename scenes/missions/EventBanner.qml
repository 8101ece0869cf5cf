import QtQuick
import Orvanta
import "../kit"

// The running event, as a slim ribbon over the town. During the team event it leads to the stages.
Tappable {
    id: banner

    objectName: "eventBanner"
    node: Scene.view("EventBonus").node("EventsTab")
    implicitWidth: Math.min(content.implicitWidth + 32, 900)
    implicitHeight: Theme.touch
    radius: Theme.roundEnd(height)

    Rectangle {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        radius: Theme.roundEnd(height)
        color: Theme.glass
        border.color: banner.hovered ? Theme.gold : Theme.trim
        scale: banner.pressed ? 0.98 : 1

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Picture { anchors.verticalCenter: parent.verticalCenter; name: banner.node.picture; size: 26; tint: Theme.gold }
            GameLabel {
                objectName: "eventText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 800)
                node: Scene.view("EventBonus").node("EventText")
                size: 17
                font.bold: true
            }
            Picture { anchors.verticalCenter: parent.verticalCenter; visible: banner.live; name: "ui/next"; size: 18; tint: Theme.gold }
        }
    }
}
