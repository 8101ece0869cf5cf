import QtQuick

// On while `selected`. It does not flip itself: the game does, in answer to the click.
Tappable {
    id: control

    implicitWidth: track.width + (text ? caption.implicitWidth + Theme.gap : 0)
    implicitHeight: Theme.touch
    opacity: live ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected

    GameLabel {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
    }

    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 68
        height: 36
        radius: 18
        color: control.selected ? Theme.good : Theme.night
        border { color: control.hovered ? Theme.gold : Theme.line; width: 1.5 }

        Rectangle {
            x: control.selected ? track.width - width - 4 : 4
            y: 4
            width: 28
            height: 28
            radius: 14
            color: control.selected ? Theme.text : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
