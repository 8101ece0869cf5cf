pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The hero, the chance and the troops of an ArmyScreen. Give it about 900 by 490.
ColumnLayout {
    id: army

    required property SceneNode view
    property string chanceCaption: "Chance of success"
    readonly property bool vacant: view.node("addHeroe").active
    readonly property bool troopless: view.node("noTroops").active

    component BonusLine: GameLabel {
        Layout.fillWidth: true
        size: Theme.smallSize
        color: Theme.muted
    }

    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 124
        spacing: 8

        CardButton {
            objectName: "heroSlot"
            Layout.preferredWidth: 310
            Layout.fillHeight: true
            node: army.view.node("heroSlot")
            trim: army.vacant ? Theme.gold : Theme.rarity(rarity.text)

            Picture {
                id: invitation
                visible: army.vacant
                name: "ui/plus"
                tint: Theme.raised
                plate: true
                size: parent.height
            }
            HeroPortrait { anchors.fill: invitation; node: army.view.node("imageHeroe") }
            Column {
                anchors { left: invitation.right; leftMargin: 14; right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 2

                Heading { width: parent.width; text: army.vacant ? "Choose a hero" : army.view.node("heroSlot").text; size: 24 }
                GameLabel {
                    id: rarity
                    visible: !army.vacant
                    node: army.view.node("heroRarity")
                    size: Theme.smallSize
                    color: Theme.rarity(text)
                }
                Chip { picture: "resource/troops"; node: army.view.node("Selected_Troops_Text"); size: Theme.bodySize }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 16

            RowLayout {
                anchors.fill: parent
                spacing: 20

                ColumnLayout {
                    spacing: 2

                    GameLabel {
                        text: army.troopless ? "Train troops in the barracks first" : army.chanceCaption
                        size: Theme.smallSize
                        color: army.troopless ? Theme.warning : Theme.muted
                    }
                    GameLabel {
                        objectName: "chance"
                        Layout.fillWidth: true
                        node: army.view.node("Current_Success_Text")
                        size: 34
                        color: Theme.gold
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                    }
                    Bar {
                        Layout.fillWidth: true
                        implicitHeight: 18
                        node: army.view.node("successBar")
                        fill: fraction < 0.4 ? Theme.danger : fraction < 0.7 ? Theme.warning : Theme.good
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: false
                    Layout.preferredWidth: 280
                    visible: army.view.node("missionChanceBonus").active
                    spacing: Theme.tight

                    BonusLine { node: army.view.node("missionChanceBonus") }
                    BonusLine { node: army.view.node("heroeChanceBonus") }
                    BonusLine { node: army.view.node("troopEfficencyBonus"); visible: text !== "" }
                }
            }
        }
    }

    GridLayout {
        rows: 5
        flow: GridLayout.TopToBottom
        rowSpacing: 8
        columnSpacing: 8

        Repeater {
            model: army.view.node("troops").count

            TroopSlider {
                Layout.fillWidth: true
                Layout.fillHeight: true
                view: army.view
            }
        }
    }
}
