import QtQuick
import Orvanta
import "../kit"

GamePopup {
    id: popup
    view: Scene.view("TokenRewards")
    picture: "menu/tokens"
    title: "Boosted for 24 hours"
    onCloseRequested: view.call("close")
    buttons: GameButton { implicitWidth: 240; text: "OK"; kind: GameButton.Primary; onClicked: popup.dismiss() }

    TokenBonuses { node: popup.view.node("descriptions") }
}
