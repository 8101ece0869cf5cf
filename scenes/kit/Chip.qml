import QtQuick
import Orvanta

// An icon and an amount: a price, a reward, a duration.
Row {
    id: chip

    property SceneNode node
    property alias text: amount.text
    property alias color: amount.color
    property alias picture: icon.name
    property alias pictureNode: icon.node
    property int size: Theme.largeSize

    visible: !node || node.active
    spacing: 8

    Picture {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        size: Math.round(chip.size * 1.45)
    }
    GameLabel {
        id: amount
        anchors.verticalCenter: parent.verticalCenter
        node: chip.node
        size: chip.size
        font.bold: true
    }
}
