import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    id: popup

    readonly property bool running: view.node("timerIcon").active

    view: Scene.view("ActiveTokens")
    picture: "menu/tokens"
    title: "Boost token"
    message: running ? "" : "A token raises up to five bonuses for a day."
    onCloseRequested: view.call("close")

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Picture { visible: popup.running; name: "resource/time"; size: 36 }
        GameLabel { node: popup.view.node("timer"); size: Theme.headingSize; color: Theme.gold; font.bold: true }
    }
    TokenBonuses { node: popup.view.node("descriptions") }
}
