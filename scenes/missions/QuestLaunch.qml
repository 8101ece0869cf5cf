import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The launch screen of either daily quest: the one whose LazyScreen has loaded it.
LaunchSheet {
    id: page

    readonly property string screenName: (parent as LazyScreen).name
    readonly property SceneNode status: view.node("runningText")
    readonly property bool open: filled && mustering

    view: Scene.view(screenName)
    title: screenName.endsWith("1") ? "Daily quest I" : "Daily quest II"
    picture: "menu/daily-quest"
    filled: view.node("questShown").active
    mustering: !view.node("runningPanel").active
    onCloseRequested: {
        view.call("close");
        closeMenu();
    }

    footer: [
        GameButton {
            implicitWidth: page.foeWidth
            visible: page.open
            text: "Clear army"
            picture: "ui/refresh"
            onClicked: page.view.call("closeButton")
        },
        GameLabel {
            text: page.open ? "Each new attempt costs more. Troops that march do not return." : "Two new quests come every day at 00:00 UTC."
            size: Theme.smallSize
            color: Theme.muted
        },
        Spacer {},
        Chip { visible: page.open; picture: "resource/gold"; node: page.view.node("costText"); rightPadding: Theme.gap },
        GameButton {
            objectName: "launch"
            implicitWidth: 240
            visible: page.open
            text: "Launch"
            picture: "menu/mission-launch"
            kind: GameButton.Primary
            onClicked: page.view.call("verifyEndTime")
        }
    ]

    EmptyNote {
        visible: !page.filled
        text: "Today's quest has not arrived."
    }

    Card {
        anchors { fill: parent; leftMargin: page.foeWidth + Theme.gap }
        node: page.view.node("runningPanel")
        trim: page.status.selected ? Theme.good : Theme.trim

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 18

            Picture {
                Layout.alignment: Qt.AlignHCenter
                name: page.status.selected ? "menu/mission-complete" : "resource/time"
                size: 170
                tint: Theme.gold
            }
            GameLabel {
                objectName: "questStatus"
                Layout.alignment: Qt.AlignHCenter
                node: page.status
                size: page.status.selected ? 42 : 64
                color: Theme.gold
                font.bold: true
            }
            GameLabel {
                Layout.alignment: Qt.AlignHCenter
                text: page.status.selected ? "Rewards are claimed in the reports." : "Your army is on its way. Follow it in the reports."
                size: Theme.largeSize
                color: Theme.muted
            }
        }
    }

    GamePopup {
        id: warning
        node: page.view.node("endTimePanel")
        picture: "ui/warning"
        accent: Theme.warning
        title: "Too late for today"
        message: "This quest would end after 00:00 UTC, when new quests take its place."
        onCloseRequested: page.view.call("closeEndTime")
        buttons: GameButton { implicitWidth: 200; text: "OK"; kind: GameButton.Primary; onClicked: warning.dismiss() }
    }
}
