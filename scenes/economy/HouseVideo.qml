pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// The house advert: a few slides about the game itself.
Sheet {
    id: page

    view: Scene.view("HouseAdverts")
    title: "Advert"
    picture: "menu/adverts"
    color: Theme.night
    onCloseRequested: view.call("closeVideo")

    headerExtras: GameLabel { text: "Watch to the end for your reward."; color: Theme.muted }

    footer: [
        Bar { Layout.fillWidth: true; node: page.view.node("progress"); fill: Theme.goldDeep },
        Chip { Layout.preferredWidth: 64; picture: "resource/time"; node: page.view.node("secondsLeft") }
    ]

    Repeater {
        model: [
            { backdrop: "scenery/town", picture: "building/3", title: "Raise a city", text: "Nine buildings, from a humble farm to the mightiest of walls." },
            { backdrop: "scenery/map", picture: "hero/achilles", title: "Lead your heroes", text: "Fifty stages of monsters stand between you and the season's crown." },
            { backdrop: "scenery/town", picture: "ozmar/zeus", title: "Gather the gods", text: "Unite the Ozmars of a civilisation, and your whole town prospers." }
        ]

        Item {
            id: slide

            required property int index
            required property var modelData

            anchors.fill: parent
            visible: page.view.node("slides/" + index).active
            clip: true

            // At the town's size, so that the town's own drawing serves.
            Picture { anchors.centerIn: parent; width: 1280; height: 720; name: slide.modelData.backdrop }

            Rectangle {
                anchors.centerIn: parent
                width: 800
                height: 260
                radius: Theme.radius
                color: Theme.glass
                border { color: Theme.trim; width: 2 }

                RowLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: 32

                    Picture { name: slide.modelData.picture; size: 210 }
                    ColumnLayout {
                        spacing: Theme.gap

                        Heading { Layout.fillWidth: true; text: slide.modelData.title; size: 48 }
                        GameLabel { Layout.fillWidth: true; text: slide.modelData.text; size: Theme.largeSize; wrapMode: Text.Wrap }
                    }
                }
            }
        }
    }
}
