import QtQuick
import QtQuick.Layouts

// A gold rule that fades at both ends.
Rectangle {
    implicitHeight: 2
    Layout.fillWidth: true
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(Theme.trim, 0.05) }
        GradientStop { position: 0.5; color: Qt.alpha(Theme.trim, 0.7) }
        GradientStop { position: 1; color: Qt.alpha(Theme.trim, 0.05) }
    }
}
