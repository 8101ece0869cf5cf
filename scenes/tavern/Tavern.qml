pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("Tavern")
    title: "Tavern"
    picture: "menu/tavern"
    onCloseRequested: closeMenu()

    footer: [
        GameLabel { Layout.fillWidth: true; text: "Every stake at the wheel or the dice earns tavern points."; color: Theme.muted },
        GameButton { text: "Scores"; picture: "tavern/scores"; onClicked: page.view.call("showScores") },
        GameButton { text: "Tavern ranking"; picture: "menu/ranking"; onClicked: page.view.call("showRanking") }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: 16

        GameChoice {
            text: "Roulette"
            description: "Three wheels of eight prizes. Every spin wins something."
            trim: Theme.legendary
            onClicked: page.view.call("selectRoulette")

            Wheel { anchors.centerIn: parent; width: 500; height: 500; scale: 0.54; view: Scene.view("Roulette100") }
        }
        GameChoice {
            text: "Dices"
            description: "Call odd or even, or dare to name the very number."
            trim: Theme.rare
            onClicked: page.view.call("selectDices")

            Die { x: 32; y: 40; size: 132; face: "5"; rotation: -14 }
            Die { x: 146; y: 130; size: 124; face: "3"; rotation: 18 }
        }
        GameChoice {
            text: "Lottery"
            description: "A draw every week, whose winners share the pot."
            trim: Theme.epic
            onClicked: page.view.call("selectLottery")

            LotteryArt { anchors.centerIn: parent }
        }
    }

    GamePopup {
        node: page.view.node("scoresTavern")
        title: "Tavern scores"
        picture: "tavern/scores"
        message: "You earn tavern points for the gold you stake, win or lose. They set your place in the tavern ranking."
        onCloseRequested: page.view.call("closeScores")

        Repeater {
            model: page.view.node("earnings").rows

            ValueRow {
                required property SceneNode row

                Layout.preferredWidth: 440
                picture: row.node("picture").picture
                caption: row.node("title").text
                node: row.node("points")
                size: 21
                color: Theme.gold
            }
        }
    }
}
