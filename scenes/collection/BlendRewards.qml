import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: popup
    view: Scene.view("BlendRewards")
    title: "Blend complete"
    onCloseRequested: Scene.view("Blend").call("closeRewards")
    buttons: GameButton { implicitWidth: 240; text: "Collect"; kind: GameButton.Primary; onClicked: popup.dismiss() }

    ItemFace { Layout.fillWidth: true; node: popup.view.node("imageBlend"); size: 200 }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8

        Chip { picture: "item/experience"; node: popup.view.node("quantityExp") }
        GameLabel { height: parent.height; text: "experience, in your items"; color: Theme.muted }
    }
    Chip {
        Layout.alignment: Qt.AlignHCenter
        opacity: Scene.view("Blend").node("blendDone").active ? 1 : 0
        picture: "ui/check"
        text: "It is in your collection"
        size: Theme.bodySize
        color: Theme.good
    }
}
