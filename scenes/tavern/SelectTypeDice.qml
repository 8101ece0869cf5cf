import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("Dices")
    title: "Choose your game"
    picture: "menu/dice"
    panelWidth: 860
    panelHeight: 500
    onCloseRequested: view.call("closeTypeOfGame")

    RowLayout {
        anchors.fill: parent
        spacing: 16

        GameChoice {
            text: "Odd or even"
            description: "Pays twice the stake.\nA 0 is neither, and loses."
            trim: Theme.rare
            onClicked: page.view.call("selectTypeOfGame", 0)

            Die { x: 40; y: 44; size: 128; face: "3"; rotation: -10 }
            Die { x: 192; y: 52; size: 128; face: "4"; rotation: 12 }
        }
        GameChoice {
            text: "Exact number"
            description: "Pays five times the stake.\nName a number from 0 to 6."
            trim: Theme.legendary
            onClicked: page.view.call("selectTypeOfGame", 1)

            Die { anchors.centerIn: parent; size: 156; face: "6"; rotation: 8 }
        }
    }
}
