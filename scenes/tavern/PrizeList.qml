pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

GamePopup {
    id: popup

    readonly property SceneNode collectible: view.node("imagePrizes")

    view: Scene.view("Prizes")
    title: "Prizes"
    panelWidth: 520
    message: collectible.picture ? "" : "The prizes are named when the next team event begins."

    Repeater {
        model: ["Legendary", "Epic", "Rare", "Uncommon", "Common"]

        Card {
            id: prize

            required property int index
            required property string modelData

            visible: popup.collectible.picture !== ""
            implicitWidth: 440
            implicitHeight: 76
            trim: Theme.rarity(modelData)
            padding: 10

            Picture { id: icon; name: popup.collectible.picture; size: 56; plate: true; tint: prize.trim }
            GameLabel {
                anchors { left: icon.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
                node: popup.view.node("textPrizes").at(prize.index)
                size: Theme.headingSize
                font.bold: true
            }
        }
    }
}
