import QtQuick
import Orvanta
import "../kit"

GamePopup {
    view: Scene.view("NewLevel")
    picture: "ui/level"
    title: view.node("newLevelText").text
    message: "Your honor has earned you a new level."
    onCloseRequested: view.call("close")
}
