import QtQuick
import QtQuick.Layouts
import Orvanta

// A caption on the left and its value on the right.
RowLayout {
    id: row

    property SceneNode node
    property string caption
    property string picture
    property alias text: value.text
    property alias color: value.color
    property int size: Theme.bodySize

    visible: !node || node.active
    spacing: 8

    Picture {
        visible: row.picture !== ""
        name: row.picture
        size: Math.round(row.size * 1.4)
    }
    GameLabel {
        Layout.fillWidth: true
        text: row.caption
        size: row.size
        color: Theme.muted
    }
    GameLabel {
        id: value
        node: row.node
        size: row.size
        font.bold: true
    }
}
