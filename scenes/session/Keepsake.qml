import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The place of one sticker or trophy in a collection: the thing itself once found, until then its shadow.
Card {
    id: place

    required property SceneNode slot
    required property string title
    property string picture
    property string rank
    property string bonus
    readonly property bool found: slot.active

    Layout.fillWidth: true
    Layout.fillHeight: true
    trim: found ? Theme.legendary : "transparent"
    padding: 16

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 14

        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: place.title
            color: place.found ? Theme.gold : Theme.muted
        }
        Picture {
            Layout.alignment: Qt.AlignHCenter
            name: place.picture
            plate: place.found
            tint: place.found ? "transparent" : Theme.raised
            size: 164
        }
        Column {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            spacing: 4

            GameLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: place.found ? place.rank || "Collected" : "Not found yet"
                size: 21
                color: place.found ? Theme.text : Theme.muted
                font.bold: place.found
            }
            GameLabel { anchors.horizontalCenter: parent.horizontalCenter; text: place.bonus; color: Theme.good }
        }
    }
}
