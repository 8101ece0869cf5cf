import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The shop's first tab: the battle pass's premium track, and lottery tickets.
RowLayout {
    id: tab

    readonly property SceneNode view: Scene.view("SpecialShop")

    component Showcase: Card {
        id: card

        property alias picture: icon.name
        property alias title: heading.text
        property alias description: about.text
        default property alias details: column.data

        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: Theme.margin

        content: ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 8

            Picture { id: icon; Layout.alignment: Qt.AlignHCenter; size: 180; plate: true; tint: card.trim }
            Heading { id: heading; Layout.alignment: Qt.AlignHCenter; size: 30 }
            GameLabel {
                id: about
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.muted
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
        }
    }

    anchors.fill: parent
    visible: view.active
    spacing: Theme.gap

    Showcase {
        trim: Theme.legendary
        picture: "menu/battle-pass"
        title: "Premium battle pass"
        description: "Opens a second reward on every tier of the battle pass, also on the tiers that you have reached already."

        ValueRow { picture: "menu/premium"; caption: "Premium rewards"; node: tab.view.node("passTiers") }
        ValueRow { picture: "ui/gift"; caption: "Among them"; text: "Gold, chests and powers" }
        PriceButton { id: buyPass; Layout.fillWidth: true; node: tab.view.node("battlePassButton"); onClicked: tab.view.call("buttonBattlePass") }
        Chip {
            Layout.alignment: Qt.AlignHCenter
            topPadding: (Theme.buttonHeight - size * 1.45) / 2
            bottomPadding: topPadding
            visible: !buyPass.node.active
            picture: "ui/check"
            text: "Owned"
            color: Theme.gold
        }
    }

    Showcase {
        trim: Theme.epic
        picture: "resource/ticket"
        title: "Lottery ticket"
        description: "The tickets that are drawn share the pot each week. Claim a win in the tavern during the week after the draw."

        ValueRow { picture: "menu/lottery"; caption: "This week's tickets"; node: tab.view.node("amountTotalTickets") }
        ValueRow { picture: "resource/ticket"; caption: "Your tickets"; node: tab.view.node("amountUserTickets") }
        PriceButton { objectName: "buyTicket"; Layout.fillWidth: true; node: tab.view.node("costTickets"); onClicked: tab.view.call("buyTickets") }
    }
}
