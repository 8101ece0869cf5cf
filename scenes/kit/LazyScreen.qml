import QtQuick
import Orvanta

// Loads a screen's QML when its component (`name`) or `node` is first shown, and keeps it.
// While `prepare` holds it loads ahead, unseen and out of reach, so that its pictures are drawn by the time it
// is shown.
Loader {
    property string name
    property SceneNode node: name ? Scene.view(name) : null
    property bool prepare: false
    readonly property bool shown: node !== null && node.active

    anchors.fill: parent
    active: false
    visible: shown || prepare
    opacity: shown ? 1 : 0
    enabled: shown
    z: node ? node.order : 0
    onShownChanged: active = active || shown
    onPrepareChanged: active = active || prepare
    Component.onCompleted: active = shown || prepare
}
