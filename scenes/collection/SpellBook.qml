import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    component Chapter: CardButton {
        id: chapter

        required property string picture
        required property string summary

        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: Theme.margin

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture { anchors.horizontalCenter: parent.horizontalCenter; name: chapter.picture; size: 200; plate: true; tint: chapter.trim }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; text: chapter.text }
            GameLabel {
                width: parent.width
                text: chapter.summary
                color: Theme.muted
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    view: Scene.view("SpellBook")
    title: "Spell book"
    picture: "menu/spell-book"
    panelWidth: 1020
    panelHeight: 510
    onCloseRequested: closeMenu()

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Chapter {
            text: "Blend NFTs"
            picture: "menu/blend"
            trim: Theme.epic
            summary: "Turn three Ozmars or heroes into one of the next rarity."
            onClicked: page.view.call("openBlend")
        }
        Chapter {
            text: "Blend items"
            picture: "menu/item-blend"
            trim: Theme.rare
            summary: "Merge tokens, powers and experience into stronger ones."
            onClicked: page.view.call("openBlendItem")
        }
        Chapter {
            text: "Forge"
            picture: "menu/forge"
            trim: Theme.warning
            summary: "The smith's fire has gone cold."
            onClicked: page.view.call("openForge")
        }
    }

    GamePopup {
        id: forge
        node: page.view.node("forgeMenu")
        picture: "menu/forge"
        title: "Forge"
        message: "The forge has nothing to offer."
        onCloseRequested: page.view.call("closeForge")
        buttons: GameButton { implicitWidth: 200; text: "Back"; onClicked: forge.dismiss() }
    }
}
