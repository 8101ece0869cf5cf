pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("ChangeName")
    title: "Name and color"
    picture: "ui/edit"
    panelWidth: 860
    panelHeight: 540
    onCloseRequested: view.call("close")

    footer: [
        GameButton { text: "Reset"; picture: "ui/refresh"; onClicked: page.view.call("resetValues") },
        Spacer {},
        Chip { Layout.rightMargin: Theme.gap; picture: "resource/gold"; node: page.view.node("currentCostText") },
        GameButton {
            implicitWidth: 310
            node: page.view.node("confirmButton")
            text: "Confirm"
            kind: GameButton.Primary
            onClicked: page.view.call("confirmValues")
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Heading {
                anchors.fill: parent
                node: page.view.node("currentName")
                size: 40
                horizontalAlignment: Text.AlignHCenter
            }
        }
        GameField {
            objectName: "name"
            Layout.fillWidth: true
            node: page.view.node("inputText")
            maximumLength: 60
            onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll) // qmllint disable type
        }
        GridLayout {
            Layout.fillHeight: false
            columns: 10
            rowSpacing: 8
            columnSpacing: 8

            Repeater {
                model: page.view.node("colors").rows

                CardButton {
                    id: swatch

                    required property int index
                    required property SceneNode row

                    Layout.fillWidth: true
                    implicitHeight: 54
                    text: "Color " + (index + 1)
                    selected: row.selected
                    padding: Theme.tight
                    onClicked: page.view.call("changeColor", index + 1)

                    Rectangle { anchors.fill: parent; radius: 7; color: swatch.row.color }
                }
            }
        }
    }
}
