pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: page

    component Action: GameButton {
        Layout.fillWidth: true
    }

    component Field: RowLayout {
        id: field

        required property string name
        required property string caption

        GameLabel { Layout.preferredWidth: 130; text: field.caption; color: Theme.muted }
        GameField {
            objectName: field.name
            Layout.fillWidth: true
            node: page.view.node("CustomTransferPanel/" + field.name)
            onActiveFocusChanged: if (activeFocus) page.view.call("selectField", field.name)
        }
    }

    view: Scene.view("CanvasExample")
    picture: "ui/anchor"
    title: "Wallet link"
    onCloseRequested: view.call("close")

    ColumnLayout {
        visible: page.view.node("CustomActionsPanel").active
        spacing: Theme.gap

        Action {
            node: page.view.node("LoginButton")
            text: "Log in"
            kind: GameButton.Primary
            onClicked: page.view.call("StartSession")
        }
        Action { node: page.view.node("RestoreSessionButton"); text: "Restore session"; onClicked: page.view.call("RestoreASession") }
        Action { node: page.view.node("TransferButton"); text: "Transfer"; onClicked: page.view.call("showTransferForm") }
        Action { node: page.view.node("LogoutButton"); text: "Log out"; onClicked: page.view.call("DoLogout") }
    }

    ColumnLayout {
        visible: page.view.node("CustomTransferPanel").active
        spacing: Theme.gap

        Field { name: "from"; caption: "From" }
        Field { name: "to"; caption: "To" }
        Field { name: "quantity"; caption: "Amount, WAX" }
        Field { name: "memo"; caption: "Memo" }
        RowLayout {
            spacing: Theme.gap

            Action { text: "Back"; onClicked: page.view.call("showActions") }
            Action { text: "Send"; kind: GameButton.Primary; onClicked: page.view.call("TryTransferTokens") }
        }
    }
}
