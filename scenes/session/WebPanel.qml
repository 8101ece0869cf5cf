import QtQuick
import Orvanta
import "../kit"

// Frames the wallet pages of sign-in, deposit and blend.
Sheet {
    id: panel

    readonly property SceneNode page: view.node("page")
    readonly property bool needsWallet: view.node("needsWallet").active
    // What a sheet adds around its content.
    readonly property size surround: Qt.size(48, 118)

    view: Scene.view("WebPanel")
    title: "Wallet"
    picture: "ui/wallet"
    panelWidth: page.width + surround.width
    panelHeight: page.height + surround.height
    onCloseRequested: view.call("close")

    Rectangle {
        anchors { fill: parent; margins: -2 }
        radius: 4
        color: Theme.well
        border { color: Theme.line; width: 2 }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: Theme.margin
        visible: panel.needsWallet

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "ui/wallet"
            size: 96
            tint: Theme.muted
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "This needs a wallet"
        }
        GameLabel {
            width: parent.width
            text: "You are playing as a guest on this device. To deposit OZMAR or blend collectibles, "
                  + "start the game again and sign in with a wallet, which has a town of its own."
            size: Theme.largeSize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Back"
            kind: GameButton.Primary
            onClicked: panel.dismiss()
        }
    }

    EmptyNote {
        visible: !panel.needsWallet
        text: "Opening your wallet…"
    }

    // Loading the browser engine takes a moment and some memory, so it waits for the first page.
    Loader {
        readonly property bool wanted: WebViews.shown

        anchors.fill: parent
        active: false
        source: "WebPages.qml"
        onWantedChanged: active = active || wanted
        Component.onCompleted: active = wanted
    }
}
