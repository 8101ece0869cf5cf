import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The wallet link's own panels, of which one shows at a time.
Item {
    id: transport

    readonly property SceneNode view: Scene.view("LinkTransport")

    Confirmation {
        node: transport.view.node("requestPanel")
        picture: "ui/link"
        title: "Practice wallet"
        message: transport.view.node("requestText").text
        confirmText: "Approve"
        cancelText: "Refuse"
        onConfirmed: transport.view.call("approve")
        onCloseRequested: transport.view.call("refuse")

        GameField {
            objectName: "account"
            Layout.fillWidth: true
            node: transport.view.node("accountField")
            placeholderText: "yourname.wam"
        }
    }

    GamePopup {
        node: transport.view.node("loadingPanel")
        closable: false
        picture: "resource/time"
        title: "Asking the ledger…"
    }

    GamePopup {
        node: transport.view.node("successPanel")
        picture: "ui/check"
        accent: Theme.good
        title: "Done"
        message: "The wallet has carried out the request."
        onCloseRequested: transport.view.node("CloseSuccessPanelButton").click()
    }

    GamePopup {
        node: transport.view.node("failurePanel")
        picture: "ui/warning"
        accent: Theme.warning
        title: "That did not work"
        message: transport.view.node("failureText").text
        onCloseRequested: transport.view.node("CloseFailurePanelButton").click()
    }
}
