import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("ResearchMain")
    title: "Research"
    picture: "menu/research"
    panelWidth: 1240
    panelHeight: 690
    onCloseRequested: closeMenu()

    headerExtras: Column {
        Layout.rightMargin: Theme.gap

        GameLabel { anchors.right: parent.right; node: page.view.node("currentLevelText"); font.bold: true }
        GameLabel { anchors.right: parent.right; node: page.view.node("currentBonusResearch"); size: Theme.smallSize; color: Theme.muted }
    }

    ResearchTree {
        anchors.fill: parent
        view: page.view
    }

    ResearchPopup {
        id: running

        view: Scene.view("ResearchReduceMenu")
        node: view
        onCloseRequested: view.call("close")

        buttons: GameButton {
            implicitWidth: 280
            node: running.view.node("speedUpButton")
            text: "Finish now"
            picture: "ui/skip"
            kind: GameButton.Primary
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: 76

            Chip { anchors.centerIn: parent; picture: "resource/time"; node: running.view.node("timeLeft"); size: 30 }
        }
    }

    Confirmation {
        node: page.view.node("spendGoldMenu")
        picture: "menu/spend-gold"
        title: "Finish now?"
        message: "The research gains its level at once."
        confirmText: "Buy"
        onConfirmed: page.view.call("reduceTime")
        onCloseRequested: page.view.call("clostReduceResearchMenu")

        Chip {
            Layout.alignment: Qt.AlignHCenter
            picture: "resource/gold"
            node: page.view.node("goldDecrementText")
            size: 30
        }
    }
}
