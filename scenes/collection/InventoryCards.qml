pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

// The picker's cards, two to a row.
GameGrid {
    id: grid

    readonly property SceneNode picker: Scene.view("InventorySelect")

    node: picker.node(picker.node("heroSeparator").active ? "totalObjectsHeroes" : "totalObjectsOzmars")
    columns: 2
    itemHeight: 220
    emptyText: picker.node("emptyNote").text
    delegate: InventoryCard {
        width: grid.itemWidth
        height: grid.itemHeight
    }
}
