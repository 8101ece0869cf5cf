import Orvanta
import "../kit"

ScreenGroup {
    LazyScreen { name: "OzmarsMenu"; source: "OzmarsMenu.qml" }
    // During a blend the picker shows its cards in the spell book, and not in a sheet of its own.
    LazyScreen { node: Scene.view("BlendPicker").active ? null : Scene.view("InventorySelect"); source: "InventorySelect.qml" }
    LazyScreen { name: "Consumibles"; source: "Consumibles.qml" }
    LazyScreen { name: "PanelRewards"; source: "PanelRewards.qml" }
    LazyScreen { name: "TokenRewards"; source: "TokenRewards.qml" }
    LazyScreen { name: "SpellBook"; source: "SpellBook.qml" }
    LazyScreen { name: "BlendItems"; source: "BlendItems.qml" }
    LazyScreen { name: "BlendRewards"; source: "BlendRewards.qml" }
    LazyScreen { name: "Blend_Select"; source: "BlendSelect.qml" }
    LazyScreen { node: Scene.view("BlendItems").node("confirmSpendMenu"); source: "BlendConfirmation.qml" }
    LazyScreen { node: Scene.view("ActiveTokens").node("currentPanel"); source: "ActiveTokens.qml" }
}
