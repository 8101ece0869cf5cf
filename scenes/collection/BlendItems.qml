pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    // One blend: the rarity that comes out, and how many the items allow.
    component Step: CardButton {
        id: step

        required property string rarity

        Layout.fillWidth: true
        implicitHeight: 60
        padding: Theme.tight
        trim: live ? Theme.rarity(rarity) : "transparent"

        Column {
            anchors.centerIn: parent

            GameLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: step.rarity
                color: Qt.lighter(Theme.rarity(step.rarity), 1.25)
                font.bold: true
            }
            GameLabel { anchors.horizontalCenter: parent.horizontalCenter; text: step.text; size: Theme.smallSize }
        }
    }

    // A kind of item with its two blends.
    component Recipe: Card {
        id: recipe

        required property string name
        required property string picture
        required property SceneNode epic
        required property SceneNode legendary

        signal chosen(int step)

        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent

            Picture { Layout.alignment: Qt.AlignHCenter; name: recipe.picture; size: 88; plate: true }
            Heading { Layout.alignment: Qt.AlignHCenter; text: recipe.name; size: Theme.largeSize }
            RowLayout {
                Step { node: recipe.epic; rarity: "Epic"; onClicked: recipe.chosen(0) }
                Step { node: recipe.legendary; rarity: "Legendary"; onClicked: recipe.chosen(1) }
            }
        }
    }

    view: Scene.view("BlendItems")
    title: "Blend items"
    picture: "menu/item-blend"
    panelHeight: 690
    onCloseRequested: Scene.view("SpellBook").call("closeBlendItem")

    footer: [
        GameLabel {
            Layout.fillWidth: true
            text: "Three Rare items make an Epic one, and three Epic ones a Legendary."
            color: Theme.muted
        },
        GameButton { text: "Blend experience"; picture: "item/experience"; onClicked: Scene.view("MenuActive").call("BlendExp") }
    ]

    GridLayout {
        anchors.fill: parent
        columns: 4
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Recipe {
            name: "Boost token"
            picture: "token/1"
            epic: page.view.node("quantityEpicTokens")
            legendary: page.view.node("quantityLegendTokens")
            onChosen: step => page.view.call("confirmSpendGoldToken", step)
        }
        Repeater {
            id: powers
            model: page.view.node("powerNames").rows

            Recipe {
                required property int index
                required property SceneNode row

                name: row.text
                picture: "power/" + index
                epic: page.view.node("quantityEpicPowers/" + index)
                legendary: page.view.node("quantityLegendPowers/" + index)
                onChosen: step => page.view.call("confirmSpendGoldPower", index + step * powers.count)
            }
        }
    }
}
