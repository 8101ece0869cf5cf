import QtQuick
import Orvanta
import "../kit"

GamePopup {
    view: Scene.view("LoginManagement")
    panelScale: 1.3
    picture: "ui/settings"
    title: "Settings"
    onCloseRequested: view.call("closeSettings")
}
