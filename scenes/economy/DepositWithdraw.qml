pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    component Purse: Card {
        id: purse

        required property string caption
        required property string picture
        required property SceneNode amount

        Layout.fillWidth: true
        implicitWidth: 400
        implicitHeight: 116
        padding: 18

        Picture { id: coin; name: purse.picture; size: 80; plate: true }
        Column {
            anchors { left: coin.right; leftMargin: 18; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 2

            GameLabel { text: purse.caption; color: Theme.muted }
            GameLabel { width: parent.width; node: purse.amount; size: Theme.headingSize; font.bold: true; fontSizeMode: Text.HorizontalFit }
        }
    }

    component Term: RowLayout {
        id: term

        required property string picture
        required property string text

        spacing: Theme.gap

        Picture { name: term.picture; size: 34; tint: Theme.gold }
        GameLabel { Layout.fillWidth: true; text: term.text; wrapMode: Text.Wrap }
    }

    view: Scene.view("DepositWithdrawMenu")
    title: "Deposit and withdraw"
    picture: "menu/deposit"
    panelWidth: 1000
    panelHeight: 524
    onCloseRequested: {
        view.call("closeAll");
        closeMenu();
    }

    footer: [
        Chip {
            visible: Scene.view("DepositWithdraw").node("verifying").active
            picture: "resource/time"
            text: "Your deposit is being verified…"
            size: Theme.bodySize
            color: Theme.gold
        },
        Spacer {},
        GameButton {
            implicitWidth: 230
            node: page.view.node("withdrawButton")
            text: "Withdraw"
            picture: "menu/withdraw"
            onClicked: page.view.call("startWithdraw")
        },
        WaitPlate { node: page.view.node("timeButton"); time: page.view.node("timeText"); caption: "Withdraw in" },
        GameButton {
            implicitWidth: 228
            text: "Deposit"
            picture: "menu/deposit"
            kind: GameButton.Primary
            onClicked: page.view.call("startDeposit")
        }
    ]

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 16

        Purse { caption: "In your wallet"; picture: "resource/ozmar"; amount: page.view.node("WalletBalance"); trim: Theme.epic }
        Purse { caption: "Gold in the game"; picture: "resource/gold"; amount: page.view.node("GameBalance"); trim: Theme.legendary }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: 400
            padding: 18

            ColumnLayout {
                anchors.fill: parent

                Term { picture: "menu/deposit"; text: "Each OZMAR becomes one gold, a few seconds after your wallet has sent it." }
                Term { picture: "menu/withdraw"; text: page.view.node("withdrawalTerms").text }
                Term { picture: "resource/time"; text: "After a withdrawal, the next one has to wait." }
            }
        }
        AmountStepper {
            Layout.preferredWidth: 400
            view: page.view
            node: page.view.node("input")
            decimals: true
        }
    }

    Confirmation {
        node: page.view.node("confirmDeposit")
        picture: "menu/deposit"
        title: "Deposit"
        message: page.view.node("depositAmount").text
        onConfirmed: page.view.call("depositTokens")
        onCloseRequested: page.view.call("closeDeposit")
    }

    Confirmation {
        node: page.view.node("confirmWithdraw")
        picture: "menu/withdraw"
        title: "Withdraw"
        message: page.view.node("withdrawAmount").text
        onConfirmed: page.view.call("withdrawTokens")
        onCloseRequested: page.view.call("closeWithdraw")
    }
}
