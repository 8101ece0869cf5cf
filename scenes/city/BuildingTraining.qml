pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property int slotsOnPage: 8

    component Caption: GameLabel { size: Theme.smallSize; color: Theme.muted }

    component Troop: CardButton {
        id: troop

        required property SceneNode row

        node: row
        padding: 8

        Picture {
            id: portrait
            anchors.verticalCenter: parent.verticalCenter
            node: troop.row.node("TroopImageSprite")
            size: 56
            plate: true
        }
        Column {
            anchors { left: portrait.right; leftMargin: 10; verticalCenter: parent.verticalCenter }

            GameLabel { text: troop.text; font.bold: true }
            Caption { text: "In town: " + troop.row.node("TotalTypeTroopsType").text }
            Caption { text: "Slots left: " + troop.row.node("CurrentTroopsText").text }
        }
    }

    view: Scene.view("BuildingTraining")
    title: "Train troops"
    picture: "menu/training"
    panelWidth: 1200
    panelHeight: 690
    onCloseRequested: closeMenu()

    headerExtras: [
        Column {
            GameLabel { anchors.right: parent.right; node: page.view.node("CurrentLevel"); font.bold: true }
            Caption { anchors.right: parent.right; node: page.view.node("TrainingTimeBonus") }
        },
        Chip {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.gap
            picture: "resource/troops"
            node: page.view.node("CurentTroopsAndMaxSize")
        }
    ]

    footer: [
        GameLabel { text: "Each troop"; color: Theme.muted },
        Row {
            Layout.leftMargin: Theme.gap
            spacing: Theme.margin

            Chip { picture: "resource/food"; node: page.view.node("CostPerTroopFood") }
            Chip { picture: "resource/iron"; node: page.view.node("CostPerTroopIron") }
            Chip { picture: "resource/wood"; node: page.view.node("CostPerTroopWood") }
            Chip { picture: "resource/time"; node: page.view.node("CostPerTroopTime") }
        },
        Spacer {},
        GameButton {
            implicitWidth: 240
            text: "Done"
            picture: "ui/check"
            kind: GameButton.Primary
            onClicked: page.closeMenu()
        }
    ]

    Item {
        id: queue
        width: 740
        height: parent.height

        Repeater {
            model: page.view.node("slotsPages").count

            Grid {
                id: slotPage

                required property int index

                columns: 4
                spacing: Theme.gap

                Repeater {
                    model: page.view.node("slotsPages").at(slotPage.index).active ? page.slotsOnPage : 0

                    TrainingSlot {
                        required property int index
                        width: 161
                        height: 188
                        view: page.view
                        number: slotPage.index * page.slotsOnPage + index + 1
                    }
                }
            }
        }

        IconButton {
            anchors.right: parent.right
            y: 170
            visible: page.view.node("nextButton").active
            text: "More slots"
            picture: "ui/down"
            onClicked: page.view.call("nextPageSlots")
        }
        IconButton {
            anchors.right: parent.right
            y: 170
            visible: page.view.node("previousButton").active
            text: "First slots"
            picture: "ui/up"
            onClicked: page.view.call("prevPageSlots")
        }

        Card {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 96
            padding: 16

            GameLabel {
                anchors.centerIn: parent
                node: page.view.node("guidance")
                size: 21
                color: Theme.gold
            }
            RowLayout {
                anchors.fill: parent
                visible: page.view.node("quantityControls").active
                spacing: Theme.gap

                IconButton { text: "Fewer"; picture: "ui/minus"; repeats: true; onClicked: page.view.call("restTroop") }
                GameSlider { objectName: "quantity"; Layout.fillWidth: true; node: page.view.node("SelectTroopSlider") }
                IconButton { text: "More"; picture: "ui/plus"; repeats: true; onClicked: page.view.call("addTroop") }
                GameField {
                    objectName: "amount"
                    implicitWidth: 130
                    node: page.view.node("input")
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /\d{0,9}/ }
                    onEditingFinished: page.view.call("setCustomQuantity")
                }
                GameButton {
                    implicitHeight: Theme.touch
                    text: "Endless"
                    picture: "ui/endless"
                    onClicked: page.view.call("setInfiniteTraining")
                }
            }
        }
    }

    Grid {
        id: roster
        anchors { fill: parent; leftMargin: queue.width + 20 }
        columns: 2
        spacing: 8

        Repeater {
            model: page.view.node("troops").rows

            Troop {
                width: (roster.width - roster.spacing) / 2
                height: (roster.height - 4 * roster.spacing) / 5
            }
        }
    }
}
