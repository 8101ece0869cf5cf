pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    component Offer: Confirmation {
        id: offer

        required property SceneNode price

        confirmText: "Buy"

        Chip {
            Layout.alignment: Qt.AlignHCenter
            picture: "resource/gold"
            node: offer.price
            size: 30
        }
    }

    // The town's building strip lies behind this sheet, so its buttons are repeated in the header.
    component StripButton: GameButton {
        required property int slot

        implicitHeight: Theme.touch
        node: Scene.view("CenterMenu").node("ButtonsCenter/" + slot)
    }

    view: Scene.view("BuildingUpgrade")
    title: view.node("Title").text
    panelWidth: 1020
    panelHeight: 570
    onCloseRequested: closeMenu()

    headerExtras: [
        StripButton { slot: 2; text: "Train troops"; picture: "menu/training" },
        StripButton { slot: 3; text: "Study"; picture: "menu/research" },
        StripButton { slot: 1; text: "Info"; picture: "menu/building-info" }
    ]

    footer: [
        GameButton {
            visible: page.view.node("ReduceTimeButton").active
            text: "Reduce time"
            picture: "resource/time"
            onClicked: page.view.call("showReduceTimeMenu")
        },
        GameButton {
            visible: page.view.node("ReduceCostButton").active
            text: "Reduce cost"
            picture: "resource/gold"
            onClicked: page.view.call("showReduceCostMenu")
        },
        Spacer {},
        GameButton {
            objectName: "upgrade"
            implicitWidth: 280
            node: page.view.node("upgradeButton")
            text: "Upgrade"
            picture: "ui/upgrade"
            kind: GameButton.Primary
        }
    ]

    BuildingPortrait {
        id: portrait
        width: 380
        height: parent.height
        node: page.view.node("image")
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: portrait.width + 20 }
        spacing: Theme.gap

        Tabs {
            Repeater {
                model: ["Description", "Levels", "Power-up"]

                TabItem {
                    required property int index
                    required property string modelData
                    text: modelData
                    selected: page.view.node("FocusObj/" + index).active
                    onClicked: page.view.call("changeMenu", index)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Card {
                anchors.fill: parent
                node: page.view.node("DescriptionObj")
                padding: Theme.margin

                GameLabel {
                    anchors.fill: parent
                    node: page.view.node("Description")
                    size: Theme.largeSize
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            LevelTable {
                anchors.fill: parent
                visible: page.view.node("LevelsObj").active
                view: page.view
            }
            PowerUpSlot {
                anchors.fill: parent
                node: page.view.node("PowerUpObj")
                view: page.view
            }
        }

        RowLayout {
            Layout.margins: Theme.tight
            spacing: Theme.margin

            GameLabel { Layout.fillWidth: true; text: "Next level"; color: Theme.muted }
            Chip { pictureNode: page.view.node("imageResource_1"); node: page.view.node("CostWood") }
            Chip { pictureNode: page.view.node("imageResource_2"); node: page.view.node("CostIron"); visible: text !== "" }
            Chip { picture: "resource/time"; node: page.view.node("DurationUpgrade") }
        }
    }

    Offer {
        node: page.view.node("spendGoldReduceTime")
        picture: "resource/time"
        title: "Reduce time"
        message: "Halve the time that the next upgrade takes."
        price: page.view.node("ReduceTimeText")
        onConfirmed: page.view.call("reduceTimeDuration")
        onCloseRequested: page.view.call("closeReduceTimeMenu")
    }

    Offer {
        node: page.view.node("spendGoldReduceCost")
        picture: "menu/spend-gold"
        title: "Reduce cost"
        message: "Halve the cost of the next upgrade."
        price: page.view.node("ReduceCostText")
        onConfirmed: page.view.call("reduceCostDuration")
        onCloseRequested: page.view.call("closeReduceCostMenu")
    }

    Confirmation {
        node: page.view.node("ShowConfirmRemove")
        picture: "menu/ozmars"
        title: "Remove the Ozmar?"
        message: "The building loses its power-up, and the Ozmar returns to your collection."
        confirmText: "Remove Ozmar"
        dangerous: true
        onConfirmed: page.view.call("removeOzmar")
        onCloseRequested: page.view.call("closeConfirmRemove")
    }
}
