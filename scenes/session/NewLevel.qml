import QtQuick
import Orvanta
import "../kit"

GamePopup {
    view: Scene.view("NewLevel")
    picture: "ui/level"
    title: view.node("newLevelText").text
    onCloseRequested: view.call("close")
}
