import QtQuick
import Orvanta
import "../kit"

GamePopup {
    id: page

    view: Scene.view("Mission_Complete")
    picture: "trophy/1"
    title: "Victory!"
    message: "These rewards are yours."
    panelWidth: 700
    onCloseRequested: view.call("Home")

    buttons: [
        GameButton { implicitWidth: 220; text: "Home"; picture: "menu/building-info"; onClicked: page.view.call("Home") },
        GameButton {
            implicitWidth: 260
            text: "Next stage"
            picture: "menu/missions"
            kind: GameButton.Primary
            onClicked: page.view.call("NextStage")
        }
    ]

    ClaimResult { node: page.view.node("result") }
}
