import "../kit"

ScreenGroup {
    LazyScreen { name: "OzmarsMenu"; source: "OzmarsMenu.qml" }
    LazyScreen { name: "InventorySelect"; source: "InventorySelect.qml" }
}
