import "../kit"

// A player's avatar on its plate; a plain helmet for one who chose none.
Picture {
    readonly property bool chosen: node !== null && node.picture !== ""

    name: chosen ? node.picture : "menu/profile"
    tint: chosen ? "transparent" : Theme.line
    plate: true
}
