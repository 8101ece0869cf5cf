pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("CardSelection")
    title: "Choose a bonus card"
    picture: "menu/cards"
    panelHeight: 670
    closable: false

    footer: [
        GameLabel { text: "The card you take is yours for good."; color: Theme.muted },
        Spacer {},
        Chip { rightPadding: Theme.gap; picture: "resource/gold"; node: page.view.node("costGoldReroll"); size: Theme.bodySize },
        GameButton { implicitWidth: 200; node: page.view.node("rerollButton"); text: "Reroll"; picture: "ui/refresh" },
        GameLabel { node: page.view.node("quantityReroll"); size: Theme.largeSize; font.bold: true }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: 20

        Repeater {
            model: page.view.node("cards").count

            CardButton {
                id: card

                required property int index
                readonly property SceneNode face: page.view.node("cards/" + index)

                objectName: "card" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: face.active
                trim: Theme.trim
                padding: 18
                onClicked: page.view.call("selectCard", index)

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10

                    Picture { Layout.fillWidth: true; Layout.fillHeight: true; node: card.face.node("picture"); plate: true }
                    Heading {
                        Layout.fillWidth: true
                        node: card.face.node("title")
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                    }
                    Divider {}
                    Repeater {
                        model: [Theme.good, Theme.good, Theme.danger]

                        Chip {
                            required property int index
                            required property color modelData

                            node: card.face.node("cardBonus/" + index)
                            pictureNode: card.face.node("bonusPictures/" + index)
                            size: Theme.bodySize
                            color: Qt.lighter(modelData, 1.3)
                        }
                    }
                }
            }
        }
    }

    Confirmation {
        node: page.view.node("confirmPanel")
        picture: "menu/cards"
        title: "Bonus card"
        message: page.view.node("confirmText").text
        onConfirmed: page.view.call("confirmCard")
        onCloseRequested: page.view.call("closeConfirm")
    }
}
