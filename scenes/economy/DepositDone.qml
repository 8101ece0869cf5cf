import QtQuick
import Orvanta
import "../kit"

GamePopup {
    id: popup

    view: Scene.view("DepositWithdraw")
    picture: "resource/gold"
    title: "Deposit complete"
    message: "Your OZMAR has been added to your gold."
    onCloseRequested: view.call("closeDone")

    buttons: GameButton {
        implicitWidth: 200
        text: "OK"
        kind: GameButton.Primary
        onClicked: popup.dismiss()
    }
}
