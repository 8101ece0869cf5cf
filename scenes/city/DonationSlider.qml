import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// How much of one resource goes to the wall.
Card {
    id: donation

    required property SceneNode view
    required property int index
    required property string modelData
    required property real pointsWanted
    readonly property SceneNode amount: view.node("ressSliders/" + index)
    readonly property int weight: Number(view.node("multipliers/" + index).text)

    trim: amount.value > 0 ? Theme.trim : "transparent"

    RowLayout {
        anchors.fill: parent
        spacing: 8

        Picture { name: "resource/" + donation.modelData.toLowerCase() }
        Column {
            Layout.preferredWidth: 112

            GameLabel { text: donation.modelData; font.bold: true }
            GameLabel {
                text: donation.weight + (donation.weight === 1 ? " point each" : " points each")
                size: Theme.smallSize
                color: Theme.muted
            }
        }
        IconButton {
            objectName: "less" + donation.modelData
            picture: "ui/minus"
            repeats: true
            usable: donation.amount.value > 0
            onClicked: donation.amount.edit(donation.amount.value - 1)
        }
        GameSlider {
            id: slider
            objectName: "donate" + donation.modelData
            Layout.fillWidth: true
            implicitWidth: 60
            node: donation.amount
            // A track as long as a full treasury would leave a few pixels for all that can be given.
            to: Math.max(0, Math.min(node.maximum, Math.floor(donation.pointsWanted / donation.weight)))
            enabled: to > 0
        }
        IconButton {
            objectName: "more" + donation.modelData
            picture: "ui/plus"
            repeats: true
            usable: donation.amount.value < slider.to
            onClicked: donation.amount.edit(donation.amount.value + 1)
        }
        GameLabel {
            Layout.preferredWidth: 64
            node: donation.view.node("sliderValues/" + donation.index)
            size: Theme.largeSize
            color: donation.amount.value > 0 ? Theme.gold : Theme.muted
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
