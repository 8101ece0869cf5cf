import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// Asks before gold is spent, and shows how much.
Confirmation {
    id: offer

    required property SceneNode price

    confirmText: "Pay"

    Chip {
        Layout.alignment: Qt.AlignHCenter
        picture: "resource/gold"
        node: offer.price
        size: 30
    }
}
