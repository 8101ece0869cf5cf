import QtQuick

// The deep blue, gold-trimmed surface of sheets and pop-ups.
Rectangle {
    id: frame

    // A hint stays within the panel of its control.
    readonly property bool isPanel: true

    radius: 18
    border { color: Theme.trim; width: 2 }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }

    Rectangle {
        anchors { fill: parent; margins: -5; bottomMargin: -9 }
        z: -1
        radius: frame.radius + 5
        color: "#55000000"
    }

    Rectangle {
        anchors { fill: parent; margins: 6 }
        radius: frame.radius - 5
        color: "transparent"
        border.color: Qt.alpha(Theme.trim, 0.22)
    }
}
