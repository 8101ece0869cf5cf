import QtQuick
import "../kit"

// What a spin, a day or an advert gave. Draws the RewardPopup component that its LazyScreen names.
GamePopup {
    id: popup

    view: (parent as LazyScreen).node
    title: "Your reward"
    panelWidth: 460
    onCloseRequested: view.call("close")
    buttons: GameButton { implicitWidth: 220; text: "Collect"; kind: GameButton.Primary; onClicked: popup.dismiss() }

    Showpiece {
        pictureNode: popup.view.node("imageRewards")
        node: popup.view.node("textRewards")
        caption: popup.view.node("nameRewards").text
    }
}
