import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: page

    view: Scene.view("DailyMission_Rewards")
    picture: "menu/daily-quest"
    title: "Daily quest complete!"
    message: "Your bonuses are paid on top of these rewards."
    panelWidth: 700
    onCloseRequested: view.call("close")

    buttons: GameButton {
        implicitWidth: 260
        text: "Continue"
        kind: GameButton.Primary
        onClicked: Scene.view("DailyQuest").call("closeRewards")
    }

    ClaimResult { node: page.view.node("result") }

    Card {
        Layout.fillWidth: true
        implicitHeight: 72
        visible: page.view.node("imageRewards").active
        trim: Theme.epic

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin

            Heading { anchors.verticalCenter: parent.verticalCenter; text: "Extra reward" }
            Chip { pictureNode: page.view.node("imageRewards"); node: page.view.node("textRewards"); size: 32 }
        }
    }
}
