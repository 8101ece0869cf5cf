import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A screen of its own, since it must also cover the selection of experience items.
Confirmation {
    id: popup
    view: Scene.view("BlendItems")
    title: "Blend into this?"
    confirmText: "Blend"
    onConfirmed: view.call("blendItem")
    onCloseRequested: view.call("closeConfirm")

    ItemFace { Layout.fillWidth: true; node: popup.view.node("result") }
    Chip { Layout.alignment: Qt.AlignHCenter; picture: "resource/gold"; node: popup.view.node("quantityGold"); size: 30 }
}
