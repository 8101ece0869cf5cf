import QtQuick
import Orvanta

// A sunken surface that groups things. `trim` edges and warms it, usually with a rarity's colour.
Rectangle {
    id: card

    property SceneNode node
    property color trim: node && node.color ? node.color : "transparent"
    property bool selected: node !== null && node.selected
    property real padding: Theme.gap
    default property alias content: body.data
    readonly property color base: selected ? Theme.raised : Theme.well

    visible: !node || node.active
    radius: Theme.radius
    border.color: selected ? Theme.gold : trim.a > 0 ? trim : Qt.alpha(Theme.line, 0.55)
    border.width: selected || trim.a > 0 ? 2 : 1
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(card.base, Qt.alpha(card.trim, card.trim.a * 0.18)) }
        GradientStop { position: 0.7; color: card.base }
    }

    Item {
        id: body
        anchors { fill: parent; margins: card.padding }
    }
}
