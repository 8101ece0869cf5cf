import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// What a claim brought, and the hero and the Ozmar that gained its experience.
ColumnLayout {
    id: result

    required property SceneNode node

    component Gainer: Card {
        id: gainer

        Layout.fillWidth: true
        implicitHeight: 120

        Column {
            anchors { left: parent.left; leftMargin: parent.height + 14; right: parent.right; verticalCenter: parent.verticalCenter }

            Heading { width: parent.width; text: gainer.node.text }
            GameLabel { text: "gains experience"; size: Theme.smallSize; color: Theme.muted }
        }
    }

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true
        implicitHeight: 140
        padding: Theme.margin
        trim: Theme.trim

        RewardGrid { anchors.fill: parent; node: result.node.node("rewards"); size: 26 }
    }

    RowLayout {
        visible: result.node.node("HeroeNFT").active || result.node.node("OzmarNFT").active
        spacing: Theme.gap

        Gainer {
            node: result.node.node("HeroeNFT")

            HeroPortrait { size: parent.height; node: result.node.node("HeroeImage") }
        }
        Gainer {
            node: result.node.node("OzmarNFT")

            Picture { size: parent.height; visible: portrait.opacity === 0; name: "menu/powers"; plate: true; tint: Theme.raised }
            Picture { id: portrait; size: parent.height; node: result.node.node("OzmarImage"); plate: true }
        }
    }
}
