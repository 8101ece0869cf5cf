import QtQuick
import QtQuick.Templates as T
import Orvanta

// One line of typed text. Every keystroke goes to the node; `editingFinished` follows the last.
T.TextField {
    id: field

    property SceneNode node

    implicitWidth: 240
    implicitHeight: Theme.touch
    visible: !node || node.active
    enabled: !node || node.enabled
    text: node ? node.text : ""
    placeholderText: node ? node.hint : ""
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : Theme.muted
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    hoverEnabled: true
    font { family: Theme.bodyFont; pixelSize: 21 }
    onTextEdited: node?.edit(text)

    background: Rectangle {
        radius: 10
        color: Theme.night
        border { color: field.activeFocus ? Theme.gold : field.hovered ? Theme.muted : Theme.line; width: 1.5 }

        GameLabel {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: field.text === ""
            text: field.placeholderText
            color: Theme.muted
            opacity: 0.7
            horizontalAlignment: field.horizontalAlignment
        }
    }
}
