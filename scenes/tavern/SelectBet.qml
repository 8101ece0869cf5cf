pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    component Stake: GameChoice {
        id: stake

        required property int gold

        text: gold + " gold"

        Wheel { anchors.centerIn: parent; width: 500; height: 500; scale: 0.58; view: Scene.view("Roulette" + stake.gold) }
    }

    view: Scene.view("SelectBet")
    title: "Choose your stake"
    picture: "menu/roulette"
    onCloseRequested: view.call("close")

    RowLayout {
        anchors.fill: parent
        spacing: 16

        Stake {
            gold: 100
            description: "Supplies, troops and a bronze chest."
            trim: Theme.rare
            onClicked: page.view.call("selectRoulette100")
        }
        Stake {
            gold: 500
            description: "Greater gifts, an epic power and a silver chest."
            trim: Theme.epic
            onClicked: page.view.call("selectRoulette500")
        }
        Stake {
            gold: 1000
            description: "Legendary items, honor and a gold chest."
            trim: Theme.legendary
            onClicked: page.view.call("selectRoulette1000")
        }
    }
}
