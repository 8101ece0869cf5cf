import QtQuick
import QtQuick.Templates as T

T.ScrollBar {
    id: bar

    implicitWidth: 14
    implicitHeight: 14
    padding: 3
    visible: size > 0 && size < 1
    minimumSize: 0.08
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 4
        color: bar.pressed || bar.hovered ? Theme.gold : Qt.alpha(Theme.trim, 0.7)
    }
}
