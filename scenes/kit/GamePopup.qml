import QtQuick
import QtQuick.Layouts
import Orvanta

// A small panel as tall as its content, which is laid out in a column above a row of buttons.
Modal {
    id: popup

    property SceneNode view
    property string title
    property string picture
    property color accent: Theme.gold
    property string message
    property real panelWidth: 560
    property alias panelScale: frame.scale
    property alias buttons: buttonRow.data
    default property alias content: body.data

    Frame {
        id: frame
        anchors.centerIn: parent
        width: Math.min(popup.panelWidth, popup.width / scale - 2 * Theme.gap)
        height: column.implicitHeight + 2 * Theme.margin

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 16

            Picture {
                Layout.alignment: Qt.AlignHCenter
                visible: popup.picture !== ""
                name: popup.picture
                size: 64
                tint: popup.accent
            }
            Heading {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.touch
                Layout.rightMargin: Theme.touch
                text: popup.title
                size: 30
                horizontalAlignment: Text.AlignHCenter
            }
            Divider {}
            GameLabel {
                Layout.fillWidth: true
                visible: text !== ""
                text: popup.message
                size: 21
                wrapMode: Text.Wrap
                maximumLineCount: 10
                horizontalAlignment: Text.AlignHCenter
            }
            ColumnLayout {
                id: body
                Layout.alignment: Qt.AlignHCenter
                visible: children.length > 0
                spacing: Theme.gap
            }
            RowLayout {
                id: buttonRow
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.tight
                visible: children.length > 0
                spacing: Theme.gap
            }
        }

        CloseButton {
            anchors { top: parent.top; right: parent.right; margins: 14 }
            visible: popup.closable
            onClicked: popup.dismiss()
        }
    }
}
