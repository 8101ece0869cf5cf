import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

GamePopup {
    view: Scene.view("LoginManagement")
    panelWidth: 480
    panelScale: 1.3
    picture: "ui/settings"
    title: "Settings"
    onCloseRequested: view.call("closeSettings")

    GameLabel {
        Layout.fillWidth: true
        text: "Icons by the artists of game-icons.net, CC BY 3.0"
        color: Theme.muted
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
