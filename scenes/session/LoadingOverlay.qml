import QtQuick
import "../kit"

// Blocks input at once, but shows itself only when a call takes a moment, so quick ones do not flash.
Modal {
    id: overlay

    objectName: "loadingOverlay"
    closable: false

    SequentialAnimation on opacity {
        running: overlay.visible
        PropertyAction { value: 0 }
        PauseAnimation { duration: 200 }
        NumberAnimation { to: 1; duration: 200 }
    }

    Frame {
        anchors { fill: notice; margins: -Theme.margin }
    }

    Column {
        id: notice
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "resource/time"
            size: 64
            tint: Theme.gold

            RotationAnimation on rotation {
                running: overlay.visible
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 1600
                easing.type: Easing.InOutCubic
            }
        }
        Heading { text: "One moment…" }
    }
}
