import QtQuick

// A Card that is tapped as a whole. Its `text` is only its name; nothing draws it.
Tappable {
    id: button

    property alias trim: card.trim
    property alias padding: card.padding
    default property alias content: card.content

    Card {
        id: card
        anchors.fill: parent
        selected: button.selected
        opacity: button.live ? 1 : 0.55
        scale: button.pressed ? 0.98 : 1
    }

    Rectangle {
        anchors.fill: card
        visible: button.hovered && !button.pressed
        radius: card.radius
        color: "#12FFFFFF"
    }
}
