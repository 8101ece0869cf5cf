import QtQuick
import Orvanta
import "../kit"

// Stands in a button's place, and counts down to when that button is back.
Card {
    id: plate

    required property SceneNode time
    property string caption

    implicitWidth: 280
    implicitHeight: Theme.buttonHeight

    Row {
        anchors.centerIn: parent
        spacing: 10

        GameLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: plate.caption
            color: Theme.muted
        }
        Chip { picture: "resource/time"; node: plate.time; size: 20 }
    }
}
