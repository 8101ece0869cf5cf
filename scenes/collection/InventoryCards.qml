pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

// The picker's cards, two to a row.
GameGrid {
    id: grid

    readonly property SceneNode picker: Scene.view("InventorySelect")
    readonly property bool heroes: picker.node("heroSeparator").active

    node: picker.node(heroes ? "totalObjectsHeroes" : "totalObjectsOzmars")
    columns: 2
    itemHeight: 220
    emptyText: picker.node("emptyNote").text
    delegate: InventoryCard {
        width: grid.itemWidth
        height: grid.itemHeight
    }

    EmptyEmblem { parent: grid; visible: grid.count === 0; name: grid.heroes ? "menu/heroes" : "menu/ozmars" }
}
