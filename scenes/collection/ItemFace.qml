import QtQuick
import Orvanta
import "../kit"

// An item or a reward: its picture over its amount or rarity, and what it is.
Column {
    id: face

    required property SceneNode node
    property real size: 120
    // Stands in where the item has no second line.
    property string caption
    readonly property string main: node.node("text").text
    readonly property bool graded: /^(Common|Uncommon|Rare|Epic|Legendary)$/.test(main)
    readonly property color rarity: graded ? Theme.rarity(main) : "transparent"

    spacing: 2

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        node: face.node.node("image")
        size: face.size
        plate: true
        tint: face.rarity
    }
    GameLabel {
        width: parent.width
        topPadding: Theme.tight
        font.bold: true
        text: face.main
        size: Theme.largeSize
        fontSizeMode: Text.HorizontalFit
        color: face.graded ? Qt.lighter(face.rarity, 1.25) : Theme.gold
        horizontalAlignment: Text.AlignHCenter
    }
    GameLabel {
        width: parent.width
        text: face.node.node("text_2").text || face.caption
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
