import QtQuick
import Orvanta
import "../kit"

LaunchSheet {
    id: page

    view: Scene.view("MissionLaunch")
    filled: view.node("missionShown").active
    title: filled ? view.node("Mission_Level_Text").text + "  ·  " + view.node("Mission_Number_Text").text : ""
    onCloseRequested: {
        view.call("closeButton");
        closeMenu();
    }

    footer: [
        GameButton {
            implicitWidth: page.foeWidth
            visible: page.view.node("increaseChanceButton").active
            text: "Increase chance"
            picture: "ui/chance"
            onClicked: page.view.call("showIncreaseChance")
        },
        GameLabel {
            visible: page.filled
            text: page.view.node("eventShown").active
                ? "An event mission cannot fail. More troops earn more rewards and team points."
                : "Troops marked + are strong against this foe. Troops that march do not return."
            size: Theme.smallSize
            color: Theme.muted
        },
        Spacer {},
        GameButton {
            objectName: "launch"
            implicitWidth: 280
            visible: page.filled
            text: "Launch"
            picture: "menu/mission-launch"
            kind: GameButton.Primary
            onClicked: page.view.call("startButton")
        }
    ]

    GoldOffer {
        node: page.view.node("spendGoldChance")
        picture: "ui/chance"
        title: "Increase chance"
        message: "Every troop counts for more in this mission, and the usual limit on its chance is lifted."
        price: page.view.node("spendGoldText")
        onConfirmed: page.view.call("increasedChance")
        onCloseRequested: page.view.call("closeIncreaseChance")
    }
}
