import QtQuick
import Orvanta
import "../kit"

// A strip of its own below the game, so that it covers nothing.
Rectangle {
    visible: Scene.view("HouseAdverts").node("banner").active
    implicitHeight: 60
    color: Theme.night

    Rectangle { width: parent.width; height: 1; color: Theme.trim }

    Row {
        anchors.centerIn: parent
        spacing: 16

        Picture { anchors.verticalCenter: parent.verticalCenter; name: "menu/tavern"; size: 40; tint: Theme.gold }
        Heading { anchors.verticalCenter: parent.verticalCenter; text: "Feeling lucky?" }
        GameLabel { anchors.verticalCenter: parent.verticalCenter; text: "Dice and three more wheels await you in the tavern." }
        GameButton {
            implicitHeight: Theme.touch
            text: "Hide advert"
            size: 17
            onClicked: Scene.view("BannerAds").call("HideBannerAd")
        }
    }
}
