import Orvanta
import "../kit"

RouletteSheet {
    readonly property SceneNode button: view.node("button")

    title: "Roulette"
    // A wheel turns only on screen, so it stays until the spin that was paid for has ended.
    closable: button.active && button.enabled
    onCloseRequested: Scene.view("SelectBet").call("close" + (parent as LazyScreen).name)
}
