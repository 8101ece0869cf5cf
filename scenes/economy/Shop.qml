pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property SceneNode chests: Scene.view("ChestShop")
    readonly property SceneNode premium: Scene.view("PremiumFeaturesMenu")
    readonly property var tabs: [
        { caption: "Special", page: special },
        { caption: "Powers", page: powers },
        { caption: "Chests", page: chestRow },
        { caption: "Tokens", page: tokenRow },
        { caption: "Premium", page: premiumRow }
    ]
    readonly property SceneNode current: (tabs.find(tab => tab.page.view.active) ?? tabs[0]).page.view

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
            model: page.tabs

            TabItem {
                required property int index
                required property var modelData
                text: modelData.caption
                selected: page.tabs[index].page.view.active
                onClicked: page.current.call("selectOtherMenu", index)
            }
        }
    }

    Item {
        anchors { fill: parent; topMargin: tabBar.height + Theme.gap }

        SpecialOffers { id: special }
        PowerOffers { id: powers }
        OfferRow {
            id: chestRow
            view: page.chests
            note: "Chests wait among your items until you open them."
            trims: ["#B87A45", "#AEB9C8", Theme.legendary, "#6FC7C0", "#7FB2FF"]
            hasContents: true
        }
        OfferRow {
            id: tokenRow
            view: Scene.view("TokenShop")
            note: "Use a boost token from your items. One can be active at a time."
            trims: [Theme.rare, Theme.epic, Theme.legendary]
        }
        OfferRow {
            id: premiumRow
            view: page.premium
            note: "An advantage starts as soon as it is bought. One can be active at a time."
            trims: ["#D19A3A", "#6B7FD9", "#C7553F"]
            timed: true
        }
    }

    ChestContents { rarity: 0; node: page.chests.node("infoBronze") }
    ChestContents { rarity: 1; node: page.chests.node("infoSilver") }
    ChestContents { rarity: 2; node: page.chests.node("infoGold") }
    ChestContents { rarity: 3; node: page.chests.node("infoPlatinum") }
    ChestContents { rarity: 4; node: page.chests.node("infoDiamond") }

    Confirmation {
        node: page.premium.node("confirmMenu")
        title: "Premium advantage"
        picture: "menu/premium"
        message: page.premium.node("confirmText").text
        onConfirmed: page.premium.call("confirmPremiumFeature")
        onCloseRequested: page.premium.call("closeConfirm")
    }
}
