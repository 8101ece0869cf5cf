pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property SceneNode chests: Scene.view("ChestShop")
    readonly property SceneNode tokens: Scene.view("TokenShop")
    readonly property SceneNode premium: Scene.view("PremiumFeaturesMenu")
    readonly property var tabs: [
        { caption: "Special", view: special.view },
        { caption: "Powers", view: powers.view },
        { caption: "Chests", view: chests },
        { caption: "Tokens", view: tokens },
        { caption: "Premium", view: premium }
    ]
    readonly property SceneNode current: (tabs.find(tab => tab.view.active) ?? tabs[0]).view

    view: Scene.view("ShopWindow")
    title: "Shop"
    picture: "menu/shop"
    panelHeight: 690
    onCloseRequested: current.call("close")

    headerExtras: GoldChip {}

    Tabs {
        id: tabBar
        width: parent.width

        Repeater {
            model: page.tabs.length

            TabItem {
                required property int index
                text: page.tabs[index].caption
                selected: page.tabs[index].view.active
                onClicked: page.current.call("selectOtherMenu", index)
            }
        }
    }

    Item {
        anchors { fill: parent; topMargin: tabBar.height + Theme.gap }

        SpecialOffers { id: special }
        PowerOffers { id: powers }
        Deferred {
            when: page.chests.active

            OfferRow {
                view: page.chests
                note: "Chests wait among your items until you open them."
                trims: ["#B87A45", "#AEB9C8", Theme.legendary, "#6FC7C0", "#7FB2FF"]
                hasContents: true
            }
        }
        Deferred {
            when: page.tokens.active

            OfferRow {
                view: page.tokens
                note: "Use a boost token from your items. One can be active at a time."
                trims: [Theme.rare, Theme.epic, Theme.legendary]
            }
        }
        Deferred {
            when: page.premium.active

            OfferRow {
                view: page.premium
                note: "An advantage starts as soon as it is bought. One can be active at a time."
                trims: ["#D19A3A", "#6B7FD9", "#C7553F"]
                timed: true
            }
        }
    }

    Repeater {
        model: ["infoBronze", "infoSilver", "infoGold", "infoPlatinum", "infoDiamond"]

        Deferred {
            id: info

            required property int index
            required property string modelData

            when: page.chests.active

            ChestContents { rarity: info.index; node: page.chests.node(info.modelData) }
        }
    }

    Confirmation {
        node: page.premium.node("confirmMenu")
        title: "Premium advantage"
        picture: "menu/premium"
        message: page.premium.node("confirmText").text
        onConfirmed: page.premium.call("confirmPremiumFeature")
        onCloseRequested: page.premium.call("closeConfirm")
    }
}
