import QtQuick
import Orvanta
import "../kit"

GamePopup {
    id: popup

    view: Scene.view("SessionPopUp")
    picture: "ui/device"
    accent: Theme.warning
    title: view.node("header").text
    message: view.node("text").text
    onCloseRequested: view.call("close")
    buttons: GameButton { implicitWidth: 200; text: "OK"; kind: GameButton.Primary; onClicked: popup.dismiss() }
}
