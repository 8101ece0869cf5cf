import QtQuick
import Orvanta
import "items.js" as Items

// The behaviour of everything that can be tapped, with no look of its own but the focus ring.
// One that is not `usable` still takes the tap, and answers it with its `hint`.
// The second click of a double click is not a second action, unless the control `repeats`, as a step does.
Item {
    id: control

    property SceneNode node
    property string text: node ? node.text : ""
    property bool usable: !node || node.enabled
    property bool selected: node !== null && node.selected
    property string hint: node && !usable ? node.hint : ""
    property real radius: Theme.radius
    property bool repeats: false
    // How the control looks. A screen that is made ahead stays out of reach until it is shown (it is disabled), but
    // is already drawn as it will look then, so that showing it draws nothing again.
    readonly property bool live: usable
    readonly property bool hovered: live && area.containsMouse
    readonly property bool pressed: live && area.containsPress
    readonly property bool explaining: hint !== "" && (area.containsMouse || activeFocus || linger.running)

    signal clicked

    function activate() {
        if (!live || !enabled) {
            linger.restart();
            return;
        }
        node?.click();
        clicked();
    }

    visible: !node || node.active
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activate()
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    onExplainingChanged: explaining ? Items.stageOf(control)?.showHint(control, hint) : Items.stageOf(control)?.hideHint(control)

    MouseArea {
        id: area

        // The press of the click that acted, by the clock of `Scene.pressTime`.
        property real actedAt: -Infinity
        property bool echo: false

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: control.live ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: echo = !control.repeats && Scene.followsClosely(actedAt)
        onClicked: {
            if (echo)
                return;
            // Taking the focus away makes a text field hand in what was typed before the tap acts.
            Items.enclosingModal(control)?.takeFocus();
            actedAt = Scene.pressTime();
            control.activate();
        }
    }

    Timer {
        id: linger
        interval: 2000
    }

    Rectangle {
        anchors { fill: parent; margins: -3 }
        visible: control.activeFocus
        z: 1
        radius: control.radius + 3
        color: "transparent"
        border { color: Theme.text; width: 2 }
    }
}
