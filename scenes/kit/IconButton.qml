import QtQuick

// A round button with a picture and no caption. Give it a `text` all the same: it is its name.
Tappable {
    id: button

    property string picture
    property color color: Theme.raised
    property real size: Theme.touch

    implicitWidth: size
    implicitHeight: size
    radius: height / 2

    ButtonFace {
        control: button
        upper: button.color

        Picture {
            anchors.centerIn: parent
            name: button.picture
            size: Math.round(button.height * 0.27) * 2
            tint: button.live ? Theme.text : Theme.line
        }
    }
}
