import QtQuick
import Orvanta
import "../kit"

// One slot of the barracks: its troop, how many are to come, and the time left on the next.
CardButton {
    id: card

    required property SceneNode view
    required property int number
    readonly property SceneNode slot: view.node("slots").at(number - 1)
    readonly property bool locked: slot.node("SlotTrainingBlock").active
    readonly property bool filled: slot.node("TroopImage").picture !== ""

    objectName: "slot" + number
    padding: 10
    usable: !locked
    hint: locked ? "Barracks levels, research and premium training open more slots" : ""
    selected: slot.node("BackgroundSlot").opacity > 0
    onClicked: view.call("selectedSlot", number)

    Picture {
        visible: card.filled
        node: card.slot.node("TroopImage")
        size: 76
        plate: true
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 46 }
        visible: !card.filled
        name: card.locked ? "ui/lock" : "ui/plus"
        size: 48
        tint: card.locked ? Theme.muted : Theme.gold
    }
    GameLabel {
        visible: !card.filled
        text: card.number
        color: Theme.muted
    }
    IconButton {
        objectName: "clearSlot" + card.number
        anchors { top: parent.top; right: parent.right; margins: -4 }
        visible: card.slot.node("CloseTraining").active
        picture: "ui/trash"
        onClicked: card.view.call("closeSlot", card.number)
    }

    Item {
        y: 80
        width: parent.width
        height: 34
        visible: card.filled

        GameLabel {
            anchors.centerIn: parent
            node: card.slot.node("QuantityTroopsText")
            size: Theme.headingSize
            font.bold: true
        }
        Picture {
            anchors.centerIn: parent
            visible: card.slot.node("infiniteIcon").active
            name: "ui/endless"
            size: 36
            tint: Theme.gold
        }
    }
    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        node: card.slot.node("status")
        size: Theme.smallSize
        color: Theme.muted
    }
    Bar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: card.slot.node("TimerBackg").active
        node: card.slot.node("timerSlider")
        labelNode: card.slot.node("TimerText")
    }
}
