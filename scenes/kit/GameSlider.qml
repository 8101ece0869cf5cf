import QtQuick
import QtQuick.Templates as T
import Orvanta

T.Slider {
    id: slider

    property SceneNode node

    // The game may clamp or refuse a move, so the handle always returns to the node's value.
    function follow() {
        if (node)
            value = node.value;
    }

    implicitWidth: 240
    implicitHeight: Theme.touch
    visible: !node || node.active
    enabled: !node || node.enabled
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true
    from: node ? node.minimum : 0
    to: node ? node.maximum : 1
    stepSize: node && node.wholeNumbers ? 1 : 0
    snapMode: T.Slider.SnapAlways
    onMoved: node?.edit(value)
    onPressedChanged: follow()
    onFromChanged: follow()
    onToChanged: follow()
    onNodeValueChanged: follow()
    Component.onCompleted: follow()

    readonly property real nodeValue: node ? node.value : 0

    background: Bar {
        x: 6
        y: (slider.height - height) / 2
        width: slider.width - 12
        height: 14
        fraction: slider.position
        fill: Theme.goldDeep
    }

    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 30
        height: 30
        radius: 15
        color: slider.pressed || slider.hovered ? Theme.text : Theme.goldBright
        border { color: slider.visualFocus ? Theme.text : Theme.goldDeep; width: 3 }
    }
}
