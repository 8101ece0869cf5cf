pragma ComponentBehavior: Bound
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

    // An empty field puts its caret at the point of its alignment, which for a centred field is in the middle of
    // the hint. The caret is drawn where the hint starts instead, so that it never splits a word.
    cursorDelegate: Item {
        id: caret

        width: 2
        visible: field.cursorVisible

        Rectangle {
            objectName: "caret"
            x: placeholder.visible ? placeholder.x + placeholder.lineStart - caret.x - width - 1 : 0
            width: 2
            height: caret.height
            color: Theme.text
        }
    }

    background: Rectangle {
        radius: 10
        color: Theme.night
        border { color: field.activeFocus ? Theme.gold : field.hovered ? Theme.muted : Theme.line; width: 1.5 }
    }

    GameLabel {
        id: placeholder

        // Where the line of the hint begins within this label.
        readonly property real lineStart: horizontalAlignment === Text.AlignHCenter ? (width - contentWidth) / 2
                                        : horizontalAlignment === Text.AlignRight ? width - contentWidth : 0

        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.text === "" && text !== ""
        text: field.placeholderText
        color: Theme.muted
        opacity: 0.7
        horizontalAlignment: field.horizontalAlignment
    }
}
