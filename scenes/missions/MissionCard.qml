import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// One of a stage's two missions.
Card {
    id: card

    required property SceneNode view
    required property int index
    readonly property SceneNode teams: node.node("eventMission")
    readonly property bool complete: node.node("CompletedText").active

    node: view.node("cards/" + index)
    trim: complete ? Theme.good : teams.active ? Theme.epic : "transparent"
    padding: 18

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        RowLayout {
            spacing: 18

            Picture {
                Layout.preferredWidth: 200
                Layout.fillHeight: true
                node: card.node.node("monsterImg")
                plate: true
            }
            ColumnLayout {
                spacing: 8

                GameLabel {
                    text: (card.teams.active ? "Event mission " : "Mission ") + (card.index + 1)
                    color: Theme.caption
                }
                Heading { Layout.fillWidth: true; node: card.node.node("MonsterName"); size: 30; fontSizeMode: Text.HorizontalFit }
                ValueRow { caption: "Difficulty"; picture: "bonus/24"; node: card.node.node("Dificult") }
                ValueRow { caption: "Duration"; picture: "resource/time"; node: card.node.node("MissionDuration") }
            }
        }

        TeamBar { node: card.teams }

        Divider {}
        RewardGrid { node: card.node.node("rewards"); size: Theme.largeSize; rowSpacing: Theme.gap }
        Divider {}

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.buttonHeight
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                node: card.node.node("BackgTime")

                Chip { anchors.centerIn: parent; visible: !card.complete; picture: "resource/time"; node: card.node.node("TimeRemaining") }
                Chip { anchors.centerIn: parent; visible: card.complete; picture: "ui/check"; text: "Completed"; color: Theme.good }
            }
            GameButton {
                objectName: "skip" + card.index
                implicitWidth: 170
                visible: card.node.node("SkipMission").active
                text: "Skip"
                picture: "ui/skip"
                onClicked: card.view.call("showSpendGold", card.index)
            }
            GameButton {
                objectName: "start" + card.index
                Layout.fillWidth: true
                visible: card.node.node("button").active
                text: "Start"
                picture: "menu/mission-launch"
                kind: GameButton.Primary
                onClicked: card.view.call("SelectMissionButton", card.index)
            }
            GameButton {
                objectName: "claim" + card.index
                implicitWidth: 220
                visible: card.node.node("ClaimButton").active
                text: "Claim"
                picture: "ui/gift"
                kind: GameButton.Primary
                onClicked: card.view.call("claimButton", card.index)
            }
        }
    }
}
