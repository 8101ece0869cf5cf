import QtQuick
import "items.js" as Items

// Scales the design size to fit its parent, then grows along the spare axis so that no bars show.
// It also sends Esc, Back and the keyboard focus to the panel in front.
Item {
    id: stage

    property size designSize: Qt.size(1280, 720)
    readonly property bool isStage: true
    readonly property Item focused: Window.activeFocusItem

    // Esc or Back, while no panel is open.
    signal dismiss

    function showHint(control: Item, text: string) {
        bubble.show(control, text);
    }

    function hideHint(control: Item) {
        if (bubble.control === control)
            bubble.control = null;
    }

    function keepFocusInFront() {
        const front = Items.topModal(stage);
        if (!front || !focused || !focused.activeFocusOnTab || Items.contains(front, focused))
            return;
        const first = front.nextItemInFocusChain();
        (Items.contains(front, first) ? first : front).forceActiveFocus(Qt.TabFocusReason);
    }

    scale: Math.max(0.1, Math.min(parent.width / designSize.width, parent.height / designSize.height))
    transformOrigin: Item.TopLeft
    width: parent.width / scale
    height: parent.height / scale
    onFocusedChanged: Qt.callLater(keepFocusInFront) // qmllint disable type

    // In quarter steps, so that dragging the window's edge does not redraw every picture each frame.
    Binding {
        target: Theme
        property: "pixelScale"
        value: Math.ceil(stage.scale * stage.Screen.devicePixelRatio * 4) / 4
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: (Items.topModal(stage) ?? stage).dismiss()
    }

    Rectangle {
        id: bubble
        objectName: "hintBubble"

        property Item control
        property rect around
        // The panel of the control, or the stage: the bubble stays within it.
        property rect bounds
        readonly property real inset: Theme.gap
        // Below the control where its panel has room, since a control's caption is usually above it.
        readonly property bool fitsBelow: around.y + around.height + Theme.tight + height <= bounds.y + bounds.height - inset

        function show(target: Item, text: string) {
            around = stage.mapFromItem(target, 0, 0, target.width, target.height);
            let panel = target.parent;
            while (panel && !panel.isPanel)
                panel = panel.parent;
            bounds = panel ? stage.mapFromItem(panel, 0, 0, panel.width, panel.height) : Qt.rect(0, 0, stage.width, stage.height);
            hint.text = text;
            control = target;
        }

        visible: control !== null && control.visible
        x: Math.max(bounds.x + inset, Math.min(around.x + (around.width - width) / 2, bounds.x + bounds.width - width - inset))
        y: fitsBelow ? around.y + around.height + Theme.tight : Math.max(bounds.y + inset, around.y - height - Theme.tight)
        z: 1
        width: hint.width + 2 * Theme.gap
        height: hint.height + 2 * Theme.tight
        radius: 8
        color: Theme.text

        GameLabel {
            id: hint
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 420, bubble.bounds.width - 2 * (bubble.inset + Theme.gap))
            color: Theme.ink
            wrapMode: Text.Wrap
        }
    }
}
