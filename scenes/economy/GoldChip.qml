import Orvanta
import "../kit"

// The player's gold, for the header of a sheet that covers the resource bar.
Chip {
    rightPadding: Theme.gap
    picture: "resource/gold"
    node: Scene.view("Resources").node("currentGold")
}
