import QtQuick
import QtQuick.Layouts
import "../kit"

// One of a row of large choices. Its picture, or whatever is declared inside it, stands above its texts.
CardButton {
    id: choice

    property alias picture: icon.name
    property alias description: about.text
    default property alias display: stage.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    padding: 20

    content: ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { id: icon; anchors.centerIn: parent; size: Math.min(parent.width, parent.height) * 0.82 }
        }
        Heading { Layout.alignment: Qt.AlignHCenter; text: choice.text; size: 32 }
        GameLabel {
            id: about
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: Theme.muted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }
}
