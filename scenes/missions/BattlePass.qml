pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The two tracks side by side, with the levels that open their tiers down the middle.
Sheet {
    id: page

    readonly property real railWidth: 96

    component TrackTitle: RowLayout {
        id: track

        property alias picture: icon.name
        property alias text: name.text
        property alias note: note.text

        Layout.preferredWidth: 1
        spacing: 10

        Spacer {}
        Picture { id: icon; size: 30; tint: Theme.gold }
        Heading { id: name; size: 25 }
        GameLabel { id: note; visible: text !== ""; size: Theme.smallSize; color: Theme.muted }
        Spacer {}
    }

    view: Scene.view("BattlePassMenu")
    title: "Battle pass"
    picture: "menu/battle-pass"
    panelHeight: 680
    onCloseRequested: {
        view.call("close");
        closeMenu();
    }
    headerExtras: [
        GameLabel { text: "Packs, chests, powers and tokens go to your items."; size: Theme.smallSize; color: Theme.muted; rightPadding: Theme.margin },
        Chip { picture: "ui/level"; node: page.view.node("playerLevel"); rightPadding: Theme.gap }
    ]

    RowLayout {
        id: titles
        width: tiers.rowWidth
        spacing: 0

        TrackTitle { picture: "ui/gift"; text: "Free" }
        GameLabel { Layout.preferredWidth: page.railWidth; text: "Level"; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        TrackTitle { picture: "menu/premium"; text: "Premium"; note: page.view.node("premiumOffer").active ? "on sale in the shop" : "" }
    }

    GameList {
        id: tiers
        anchors { fill: parent; topMargin: titles.height + 8 }
        node: page.view.node("tiers")

        delegate: Item {
            id: tier

            required property SceneNode row
            required property int index
            readonly property SceneNode level: row.node("level")
            readonly property real slotWidth: (width - page.railWidth) / 2

            width: tiers.rowWidth
            height: 86

            Rectangle {
                anchors.centerIn: parent
                width: 6
                height: tier.height + tiers.spacing
                color: tier.level.selected ? Theme.goldDeep : Theme.line
            }
            Rectangle {
                anchors.centerIn: parent
                width: 54
                height: 54
                radius: 27
                color: tier.level.selected ? Theme.goldBright : Theme.well
                border { color: tier.level.selected ? Theme.goldDeep : Theme.line; width: 3 }

                GameLabel {
                    anchors.centerIn: parent
                    node: tier.level
                    size: Theme.largeSize
                    color: tier.level.selected ? Theme.ink : Theme.muted
                    font.bold: true
                }
            }
            PassSlot { width: tier.slotWidth; height: tier.height; node: tier.row.node("starter"); claimName: "claimStarter" + tier.index }
            PassSlot {
                anchors.right: parent.right
                width: tier.slotWidth
                height: tier.height
                node: tier.row.node("premium")
                claimName: "claimPremium" + tier.index
                accent: Theme.epic
            }
        }
    }
}
