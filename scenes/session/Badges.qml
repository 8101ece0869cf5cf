import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property SceneNode trophies: Scene.view("TrophiesCollection")
    readonly property SceneNode seasonal: Scene.view("SeasonalCollection")
    readonly property SceneNode tavern: Scene.view("TavernCollection")

    // Any of the three pages can turn to another.
    view: trophies.active ? trophies : seasonal.active ? seasonal : tavern
    title: "Badges"
    picture: "menu/stickers"
    panelHeight: 570
    onCloseRequested: view.call("close")

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            TabItem { text: "Trophies"; selected: page.trophies.active; onClicked: page.view.call("prevPage1") }
            TabItem { text: "Seasons"; selected: page.seasonal.active; onClicked: page.view.call("nextPage1") }
            TabItem {
                text: "Tavern"
                selected: page.tavern.active
                // The pages form a ring, in which this one comes before the trophies.
                onClicked: page.trophies.active ? page.view.call("prevPage") : page.view.call("nextPage")
            }
        }
        Shelf {
            visible: page.trophies.active
            note: "A ranking trophy raises the gold of every mission."

            SeasonTrophies { seasons: page.trophies.node("seasonTrophies") }
        }
        Shelf {
            visible: page.seasonal.active
            note: "A sticker raises one of your city's bonuses just by being yours."

            SeasonStickers { seasons: page.seasonal.node("seasonStickers") }
        }
        Shelf {
            visible: page.tavern.active
            note: "The tavern's own trophy, from season 5."

            Keepsake { slot: page.tavern.node("tavernTrophies"); title: "Magic Coin"; picture: "trophy/tavern" }
        }
    }
}
