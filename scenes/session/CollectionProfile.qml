import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("CollectionProfile")
    title: "Collection"
    picture: "menu/collection"
    panelHeight: 570
    onCloseRequested: view.call("close")

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            TabItem { text: "Trophies"; selected: trophies.visible; onClicked: page.view.call("prevPage") }
            TabItem { text: "Stickers"; selected: stickers.visible; onClicked: page.view.call("nextPage") }
        }
        Shelf {
            id: trophies
            visible: page.view.node("collectionPanel_1").active
            note: "A ranking trophy raises the gold of every mission."

            SeasonTrophies { seasons: page.view.node("seasonTrophies") }
        }
        Shelf {
            id: stickers
            visible: page.view.node("collectionPanel_2").active
            note: "A sticker raises one of your city's bonuses just by being yours."

            SeasonStickers { seasons: page.view.node("seasonStickers") }
            Keepsake { slot: page.view.node("hallowenSticker"); title: "Halloween"; picture: "sticker/0" }
        }
    }
}
