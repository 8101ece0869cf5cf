pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property bool heroes: view.node("heroSeparator").active

    component Filter: DropDown {
        required property SceneNode choice
        required property string handler
        // By the value of the filter.
        readonly property var captions: Array.from({ length: listNode.count }, (_, value) => listNode.at(value).text)

        text: choice.text
        options: captions.filter(caption => caption !== "")
        currentIndex: options.indexOf(text)
        onPicked: index => {
            page.view.call(handler, captions.indexOf(options[index]));
            cards.positionViewAtBeginning();
        }
    }

    component Price: Chip {
        Layout.alignment: Qt.AlignHCenter
        picture: "resource/gold"
        size: 30
    }

    view: Scene.view("InventorySelect")
    title: view.node("title").text
    picture: view.node("ozmarTab").active && view.node("heroTab").active ? "menu/inventory" : heroes ? "menu/heroes" : "menu/ozmars"
    panelHeight: 660
    onCloseRequested: {
        view.call("closeButton");
        closeMenu();
    }

    headerExtras: [
        Tabs {
            // A single tab would only repeat the title.
            visible: page.view.node("ozmarTab").active && page.view.node("heroTab").active

            TabItem {
                text: "Ozmars"
                selected: page.view.node("ozmarsSeparator").active
                onClicked: page.view.call("OzmarsButton")
            }
            TabItem {
                text: "Heroes"
                selected: page.heroes
                onClicked: page.view.call("HeroesButton")
            }
        },
        Filter {
            objectName: "kindFilter"
            choice: page.view.node("typeChoice")
            handler: page.heroes ? "setTypeHeroes" : "setTypeOzmars"
            listNode: page.view.node(page.heroes ? "typeDropdownHeroes" : "typeDropdownOzmars")
            onClicked: page.view.call("openTypeDropdown")
            onCloseRequested: page.view.call("closeTypeDropdown")
        },
        Filter {
            objectName: "rarityFilter"
            choice: page.view.node("rarityChoice")
            handler: "setRarity"
            listNode: page.view.node("rarityDropdown")
            onClicked: page.view.call("openRarityDropdown")
            onCloseRequested: page.view.call("closeRarityDropdown")
        }
    ]

    GameLabel { id: purpose; node: page.view.node("purpose"); color: Theme.muted }

    InventoryCards {
        id: cards
        objectName: "cards"
        anchors { fill: parent; topMargin: purpose.text ? purpose.height + Theme.gap : 0; rightMargin: -Theme.gap }
    }

    Confirmation {
        node: page.view.node("showOzmarBuildingCost")
        picture: "ui/upgrade"
        title: "Power the building up?"
        message: "The Ozmar stays on the building for at least three days."
        confirmText: "Power up"
        onConfirmed: page.view.call("ozmarBuilding")
        onCloseRequested: page.view.call("closeCostOzmarBuilding")

        Price { node: page.view.node("textCostOzmarBuilding") }
    }

    Confirmation {
        node: page.view.node("ReduceTimeReceivedPanel")
        picture: "ui/unlock"
        title: "Shorten the lock"
        message: confirmNode.enabled ? "A new arrival is locked for three days. You can take one of them off."
                                     : "One day has been taken off this lock."
        confirmNode: page.view.node("reduceTimeButton")
        confirmText: "Shorten"
        cancelText: confirmNode.enabled ? "Cancel" : "Done"
        onCloseRequested: page.view.call("closeReduceTime")

        Price { node: page.view.node("costGoldReduceTime"); visible: page.view.node("reduceTimeButton").enabled }
    }
}
