import QtQuick
import Orvanta
import "items.js" as Items

// Covers the stage and swallows the taps, hover and wheel meant for what lies behind it.
// Declared inside another Modal, it covers the whole of that one.
Rectangle {
    id: modal

    property SceneNode node
    property bool closable: true
    property bool closesOnTap: false
    readonly property bool isModal: true

    signal closeRequested

    function dismiss() {
        if (closable)
            closeRequested();
    }

    function takeFocus() {
        if (visible)
            forceActiveFocus();
    }

    anchors.fill: parent
    visible: !node || node.active
    z: node ? node.order : 0
    color: Theme.scrim
    onVisibleChanged: {
        Scene.noteChange();
        takeFocus();
    }
    Component.onCompleted: {
        parent = Items.enclosingModal(modal) ?? parent;
        if (visible)
            Scene.noteChange();
        takeFocus();
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: modal.takeFocus()
        onClicked: if (modal.closesOnTap) modal.dismiss()
        onWheel: wheel => wheel.accepted = true
    }
}
