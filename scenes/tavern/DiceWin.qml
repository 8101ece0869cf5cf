import Orvanta
import "../kit"

GamePopup {
    id: popup

    view: Scene.view("Dices")
    title: "You win!"
    panelWidth: 460
    onCloseRequested: view.call("closeRewardsMenu")
    buttons: GameButton { implicitWidth: 220; text: "Collect"; kind: GameButton.Primary; onClicked: popup.dismiss() }

    Showpiece { picture: "resource/gold"; node: popup.view.node("quantityRewards"); caption: "Gold" }
}
