import QtQuick
import QtQuick.Layouts

// A row of TabItems that share its width.
Rectangle {
    default property alias tabs: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    radius: Theme.radius
    color: Theme.well

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
