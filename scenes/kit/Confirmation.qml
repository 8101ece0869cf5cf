import QtQuick
import Orvanta

// Asks before something is spent or lost. Cancelling is the same as closing.
GamePopup {
    id: popup

    property string confirmText: "Confirm"
    property string cancelText: "Cancel"
    property bool dangerous: false
    property SceneNode confirmNode

    signal confirmed

    buttons: [
        GameButton {
            implicitWidth: 200
            text: popup.cancelText
            onClicked: popup.dismiss()
        },
        GameButton {
            implicitWidth: 240
            node: popup.confirmNode
            text: popup.confirmText
            kind: popup.dangerous ? GameButton.Danger : GameButton.Primary
            onClicked: popup.confirmed()
        }
    ]
}
