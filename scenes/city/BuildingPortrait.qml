import QtQuick
import Orvanta
import "../kit"

// A building drawn large, on a meadow under the sky.
Rectangle {
    id: portrait

    required property SceneNode node

    radius: Theme.radius
    border { color: Qt.alpha(Theme.trim, 0.6); width: 1.5 }
    gradient: Gradient {
        GradientStop { position: 0; color: "#5C9BD1" }
        GradientStop { position: 0.36; color: "#CFE6E0" }
        GradientStop { position: 0.42; color: "#9CC46A" }
        GradientStop { position: 1; color: "#55904A" }
    }

    Picture {
        anchors { fill: parent; margins: 4 }
        node: portrait.node
    }
}
