import QtQuick
import QtQuick.Layouts
import "kit"

// Why the game cannot start, for a player who sees no terminal. It closes, and the program ends, with its
// one button.
Window {
    id: window

    required property string message

    width: 600
    height: column.implicitHeight + 2 * Theme.margin + 2 * Theme.gap
    minimumWidth: 360
    visible: true
    title: "Orvanta"
    color: Theme.night

    Frame {
        anchors { fill: parent; margins: Theme.gap }

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 16

            Picture {
                Layout.alignment: Qt.AlignHCenter
                name: "ui/warning"
                size: 64
                tint: Theme.warning
            }
            Heading {
                Layout.fillWidth: true
                text: "Orvanta cannot start"
                size: 30
                horizontalAlignment: Text.AlignHCenter
            }
            Divider {}
            GameLabel {
                objectName: "message"
                Layout.fillWidth: true
                text: window.message
                size: 21
                // Paths have no blanks to break at.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 10
                horizontalAlignment: Text.AlignHCenter
            }
            GameButton {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.tight
                implicitWidth: 200
                text: "Close"
                kind: GameButton.Primary
                focus: true
                onClicked: window.close()
            }
        }
    }
}
