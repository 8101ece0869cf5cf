import QtQuick
import QtQuick.Layouts
import "../kit"

// The stake panel, or the unstake panel with the gold that is waiting.
Confirmation {
    id: panel

    property bool unstakes: false

    node: view
    panelWidth: 620
    title: unstakes ? "Unstake gold" : "Stake gold"
    cancelText: "Back"
    confirmText: unstakes ? "Unstake" : "Stake"
    confirmNode: view.node("confirmButton")
    onConfirmed: unstakes ? view.call("unstakeGold") : view.call("stakeGold")
    onCloseRequested: view.call("close")

    RowLayout {
        Chip { picture: "menu/staking"; node: panel.view.node("stakedQuantity"); size: 21 }
        Spacer {}
        Chip { picture: "ui/level"; node: panel.view.node("currentLevel"); size: 21 }
    }

    AmountStepper { view: panel.view; node: panel.view.node("stakeInput") }

    Card {
        Layout.fillWidth: true
        implicitHeight: 80
        visible: panel.unstakes

        Column {
            anchors.verticalCenter: parent.verticalCenter

            GameLabel { node: panel.view.node("unstakedQuantity"); font.bold: true }
            GameLabel { node: panel.view.node("claimTime"); visible: text !== ""; color: Theme.muted }
        }
        GameButton {
            anchors.right: parent.right
            implicitWidth: 190
            node: panel.view.node("claimButton")
            text: "Claim"
            onClicked: panel.view.call("claimUnstakedGold")
        }
    }
}
