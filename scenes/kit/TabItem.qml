import QtQuick
import QtQuick.Layouts

// One tab. It does not select itself: bind `selected` to what the game shows.
Tappable {
    id: tab

    implicitWidth: Math.max(140, caption.implicitWidth + 2 * Theme.margin)
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTab

    Rectangle {
        anchors { fill: parent; margins: 3 }
        visible: tab.selected || tab.hovered
        radius: Theme.radius - 3
        color: tab.selected ? Theme.raised : Qt.alpha(Theme.raised, tab.pressed ? 0.7 : 0.4)

        Rectangle {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            visible: tab.selected
            width: caption.width + Theme.gap
            height: 3
            radius: 1.5
            color: Theme.gold
        }
    }

    GameLabel {
        id: caption
        anchors.centerIn: parent
        text: tab.text
        color: tab.selected ? Theme.gold : tab.live ? Theme.muted : Theme.line
        font.bold: true
    }
}
