pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property SceneNode adverts: Scene.view("RewardedAdsButton")

    view: Scene.view("RewardsTable")
    title: "Video rewards"
    picture: "menu/adverts"
    panelHeight: 660
    onCloseRequested: closeMenu()

    headerExtras: [
        GameLabel { rightPadding: Theme.margin; text: "Each video climbs one step."; color: Theme.muted },
        GoldChip {}
    ]

    footer: [
        GameButton {
            visible: page.view.node("skipRewardsButton").active
            text: "Skip for gold"
            picture: "ui/skip"
            onClicked: page.adverts.call("skipButton")
        },
        GameLabel { text: "Skips used"; color: Theme.muted },
        GameLabel { node: page.view.node("skipTimes"); font.bold: true },
        Spacer {},
        WaitPlate { implicitWidth: 310; node: page.view.node("timeButton"); time: page.view.node("timeText"); caption: "Next video in" },
        GameButton {
            implicitWidth: 310
            node: page.view.node("startAddButton")
            text: "Watch a video"
            picture: "ui/play"
            kind: GameButton.Primary
            onClicked: page.adverts.call("LoadAd")
        }
    ]

    Grid {
        id: ladder

        readonly property int rowCount: 5

        anchors.fill: parent
        columns: 10
        spacing: Theme.tight

        Repeater {
            model: page.view.node("steps").rows

            Card {
                id: step

                required property int index
                required property SceneNode row
                readonly property bool done: row.node("confirmComplete").active

                width: (ladder.width + ladder.spacing) / ladder.columns - ladder.spacing
                height: (ladder.height + ladder.spacing) / ladder.rowCount - ladder.spacing
                selected: row.selected
                trim: done ? Qt.alpha(Theme.good, 0.6) : "transparent"
                padding: Theme.tight
                Accessible.name: row.node("title").text

                GameLabel { x: 2; y: -2; text: step.index + 1; size: Theme.smallSize; color: step.selected ? Theme.gold : Theme.muted }
                Picture {
                    anchors.right: parent.right
                    visible: step.done || step.row.node("blocked").active
                    name: step.done ? "ui/check" : "ui/lock"
                    size: 18
                    tint: step.done ? Theme.good : Theme.line
                }
                Column {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -2 }
                    opacity: step.done ? 0.45 : 1

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; node: step.row.node("picture"); size: 44 }
                    GameLabel { anchors.horizontalCenter: parent.horizontalCenter; node: step.row.node("amount"); font.bold: true }
                }
            }
        }
    }

    Confirmation {
        node: page.adverts.node("confirmSkip")
        picture: "ui/skip"
        title: "Skip the video?"
        message: "Take the next step now, without watching or waiting."
        confirmText: "Skip"
        onConfirmed: page.adverts.call("confirmSkipButton")
        onCloseRequested: page.adverts.call("closeSkip")

        Chip { Layout.alignment: Qt.AlignHCenter; picture: "resource/gold"; node: page.adverts.node("ammountGoldSkip"); size: Theme.headingSize }
    }
}
