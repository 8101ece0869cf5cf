import QtQuick

// The raised face of a button, lit while hovered and sunk while pressed.
Rectangle {
    id: face

    required property Tappable control
    property color upper: Theme.raised
    property color lower: Qt.darker(upper, 1.3)
    property color rim: Qt.lighter(upper, 1.45)
    property real light: control.pressed ? 0.88 : control.hovered ? 1.14 : 1

    width: control.width
    height: control.height
    y: control.pressed ? 2 : 0
    radius: control.radius
    border { color: control.selected ? Theme.gold : control.live ? rim : Theme.line; width: control.selected ? 2.5 : 1.5 }
    gradient: Gradient {
        GradientStop { position: 0; color: face.control.live ? Qt.lighter(face.upper, face.light) : "#252E42" }
        GradientStop { position: 1; color: face.control.live ? Qt.lighter(face.lower, face.light) : "#20283A" }
    }

    Behavior on light { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        visible: face.control.live && !face.control.pressed
        y: 3
        z: -1
        width: face.width
        height: face.height
        radius: face.radius
        color: "#66000000"
    }
}
