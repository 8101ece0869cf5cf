import QtQuick
import QtQuick.Layouts
import "../kit"

// Something that was won, in a gold medallion above its amount and its name.
ColumnLayout {
    property alias picture: icon.name
    property alias pictureNode: icon.node
    property alias node: amount.node
    property alias caption: name.text

    Layout.alignment: Qt.AlignHCenter
    spacing: Theme.tight

    Card {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 180
        implicitHeight: 180
        radius: 90
        trim: Theme.gold

        Picture { id: icon; anchors.centerIn: parent; size: 116 }
    }
    GameLabel {
        id: amount
        objectName: "rewardAmount"
        Layout.alignment: Qt.AlignHCenter
        size: 42
        color: Theme.goldBright
        font.bold: true
    }
    GameLabel { id: name; Layout.alignment: Qt.AlignHCenter; size: Theme.largeSize; color: Theme.muted }
}
