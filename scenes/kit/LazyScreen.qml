import QtQuick
import Orvanta

// Loads a screen's QML when its component (`name`) or `node` is first shown, and keeps it.
Loader {
    property string name
    property SceneNode node: name ? Scene.view(name) : null
    readonly property bool shown: node !== null && node.active

    anchors.fill: parent
    active: false
    visible: shown
    z: node ? node.order : 0
    onShownChanged: active = active || shown
    Component.onCompleted: active = shown
}
