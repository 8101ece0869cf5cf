pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("ActivePowers")
    title: "Active powers"
    picture: "menu/powers"
    panelHeight: 570
    onCloseRequested: view.call("close")

    GameGrid {
        id: grid
        anchors { fill: parent; rightMargin: -Theme.gap; bottomMargin: -Theme.gap }
        node: page.view.node("activePowers")
        columns: 2
        itemHeight: 104
        emptyText: "No power is running. Buy one in the shop and use it from your items, and it will count down here."
        delegate: Card {
            id: card

            required property SceneNode row

            width: grid.itemWidth
            height: grid.itemHeight
            node: row
            padding: 10

            Picture { node: card.row.node("icon"); plate: true; size: parent.height }
            Column {
                anchors { left: parent.left; leftMargin: parent.height + 16; verticalCenter: parent.verticalCenter }
                spacing: 2

                GameLabel { node: card.row.node("main"); size: 21; font.bold: true }
                GameLabel { node: card.row.node("description"); color: Theme.muted }
                Chip { picture: "resource/time"; node: card.row.node("timer"); size: Theme.bodySize }
            }
        }
    }
}
