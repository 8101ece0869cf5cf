import "../kit"

// Buys something. Its node's text is the price in gold.
GameButton {
    objectName: "buy"
    picture: "resource/gold"
    kind: GameButton.Primary
    size: 22
}
