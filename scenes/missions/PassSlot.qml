import QtQuick
import QtQuick.Layouts
import "../kit"

// One reward of the battle pass: locked, waiting to be claimed, or claimed.
Card {
    id: slot

    property string claimName
    property color accent: Theme.rare
    readonly property bool locked: node.node("blocked").active

    trim: locked ? Qt.alpha(accent, 0.3) : accent
    padding: 10

    RowLayout {
        anchors { fill: parent; rightMargin: Theme.tight }
        spacing: 16

        Picture { node: slot.node.node("image"); plate: true; size: 66; opacity: slot.locked ? 0.55 : 1 }
        Column {
            Layout.fillWidth: true

            GameLabel { node: slot.node.node("quantity"); size: 25; color: slot.locked ? Theme.muted : Theme.text; font.bold: true }
            GameLabel { node: slot.node.node("text"); color: Theme.muted }
        }
        Picture { visible: slot.locked; name: "ui/lock"; size: 34; tint: Theme.line }
        Chip { visible: slot.node.node("claimedTick").active; picture: "ui/check"; text: "Claimed"; size: Theme.bodySize; color: Theme.good }
        GameButton {
            objectName: slot.claimName
            implicitHeight: Theme.touch
            node: slot.node.node("claimButton")
            text: "Claim"
            kind: GameButton.Primary
        }
    }
}
