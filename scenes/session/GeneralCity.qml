pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    component Source: Chip {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        size: 21
        opacity: node.selected ? 1 : 0.5
    }

    view: Scene.view("GeneralCity")
    title: "City overview"
    picture: "menu/bonuses"
    panelHeight: 660
    onCloseRequested: view.call("close")

    GameGrid {
        id: grid
        anchors { fill: parent; rightMargin: -Theme.gap; bottomMargin: -Theme.gap }
        node: page.view.node("kinds")
        columns: 4
        itemHeight: 67
        delegate: CardButton {
            id: cell

            required property int index
            required property SceneNode row
            readonly property SceneNode total: row.node("total")

            width: grid.itemWidth
            height: grid.itemHeight
            text: row.node("title").text
            padding: Theme.tight
            onClicked: page.view.call("openTypeBonus", index)

            Picture { name: "bonus/" + cell.index; plate: true; size: parent.height }
            Column {
                anchors { left: parent.left; leftMargin: parent.height + Theme.gap; verticalCenter: parent.verticalCenter }

                GameLabel { text: cell.text }
                GameLabel { node: cell.total; font.bold: true; color: cell.total.selected ? Theme.gold : Theme.muted }
            }
        }
    }

    GamePopup {
        node: page.view.node("typeBonusPanel")
        title: page.view.node("TypeSelected").text
        panelWidth: 680
        onCloseRequested: page.view.call("closeTypeBonus")

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16

            Picture { node: page.view.node("typeImage"); plate: true; size: 72 }
            GameLabel { node: page.view.node("TotalBonus"); size: 30; font.bold: true }
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: sources.implicitHeight + 2 * padding
            padding: 20

            GridLayout {
                id: sources
                anchors.fill: parent
                columns: 2
                rowSpacing: Theme.gap

                Source { picture: "menu/research"; node: page.view.node("ResearchText") }
                Source { picture: "menu/cards"; node: page.view.node("CardsText") }
                Source { picture: "menu/staking"; node: page.view.node("StakingText") }
                Source { picture: "menu/ozmars"; node: page.view.node("OzmarsText") }
                Source { picture: "menu/powers"; node: page.view.node("PowersText") }
                Source { picture: "menu/upgrade"; node: page.view.node("BuildingsPowerUps") }
                Source { picture: "menu/building-info"; node: page.view.node("BuildingsText") }
                Source { picture: "menu/events"; node: page.view.node("EventText") }
                Source { picture: "menu/collection"; node: page.view.node("CollectionText") }
            }
        }
        GameLabel {
            Layout.fillWidth: true
            text: "The total also counts what has no line here, such as tokens and trophies."
            size: Theme.smallSize
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
