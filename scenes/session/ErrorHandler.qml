import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: popup

    view: Scene.view("ErrorHandler")
    panelWidth: 640
    panelScale: Scene.portrait ? 1.3 : 1
    picture: "ui/warning"
    accent: Theme.danger
    title: view.node("headerLabel").text
    message: view.node("messageLabel").text
    onCloseRequested: view.call("Close")
    buttons: GameButton { implicitWidth: 200; text: "OK"; kind: GameButton.Primary; onClicked: popup.dismiss() }

    GameLabel {
        Layout.fillWidth: true
        node: popup.view.node("errorCodeLabel")
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
