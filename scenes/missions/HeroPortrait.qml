import QtQuick
import "../kit"

// A hero on its plate, nudged by the offset that the game gives it.
Picture {
    id: portrait

    plate: true
    transform: Translate { x: portrait.node.offsetX * 24; y: -portrait.node.offsetY * 24 }
}
