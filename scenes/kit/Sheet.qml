import QtQuick
import QtQuick.Layouts
import Orvanta

// A full menu: title, close button, content area and an optional footer.
Modal {
    id: sheet

    property SceneNode view
    property string title
    property string picture
    property real panelWidth: 1120
    property real panelHeight: 640
    property alias headerExtras: extras.data
    property alias footer: footerRow.data
    default property alias content: body.data

    // What most close buttons do: `onCloseRequested: closeMenu()`.
    function closeMenu() {
        Scene.view("MenuActive").call("Close");
    }

    Frame {
        anchors.centerIn: parent
        width: Math.min(sheet.panelWidth, sheet.width - 2 * Theme.gap)
        height: Math.min(sheet.panelHeight, sheet.height - 2 * Theme.gap)

        RowLayout {
            id: header
            x: Theme.margin
            y: 14
            width: parent.width - Theme.margin - 18
            height: Theme.buttonHeight
            spacing: Theme.gap

            Picture {
                visible: sheet.picture !== ""
                name: sheet.picture
                size: 40
                tint: Theme.gold
            }
            Heading {
                Layout.fillWidth: true
                text: sheet.title
                size: Theme.titleSize
            }
            RowLayout {
                id: extras
                Layout.fillWidth: false
                spacing: Theme.gap
            }
            CloseButton {
                visible: sheet.closable
                onClicked: sheet.dismiss()
            }
        }

        Divider {
            id: rule
            anchors { top: header.bottom; topMargin: Theme.tight; left: body.left; right: body.right }
        }

        Item {
            id: body
            anchors {
                top: rule.bottom; bottom: footerRow.top; left: parent.left; right: parent.right
                margins: Theme.margin; topMargin: 16; bottomMargin: footerRow.height > 0 ? 16 : 0
            }
        }

        RowLayout {
            id: footerRow
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
            height: children.length > 0 ? Math.max(implicitHeight, Theme.buttonHeight) : 0
            spacing: Theme.gap
        }
    }
}
