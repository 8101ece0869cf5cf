import QtQuick
import Orvanta
import "../kit"

GamePopup {
    id: popup

    view: Scene.view("SessionPopUp")
    picture: "ui/device"
    accent: Theme.warning
    title: "Account in use elsewhere"
    message: "This account has been opened on another device. Restart the game to go on playing here."
    onCloseRequested: view.call("close")
    buttons: GameButton { implicitWidth: 200; text: "OK"; kind: GameButton.Primary; onClicked: popup.dismiss() }
}
