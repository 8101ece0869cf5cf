pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    // For each tab its stories: picture, title and text.
    readonly property var stories: [
        [
            ["event/4", "A season lasts three months", "Seasons begin in January, April, July and October. The ranking shows the time that is left."],
            ["bonus/17", "Honor decides your place", "Missions earn honor. Your profile shows how much of everybody's honor is yours."],
            ["trophy/1", "Trophies keep paying", "A ranking trophy adds up to 5% to the gold of every mission, for as long as you own it."]
        ],
        [
            ["event/0", "Events come round", "Production, building, training and research take turns to get a bonus."],
            ["bonus/25", "Man the wall", "Your city is attacked once a week. Open Defense to see what is coming, and get ready."],
            ["chest/2", "Something every day", "A daily reward and two daily quests wait for you after each midnight, UTC."]
        ],
        [
            ["bonus/6", "The city", "Version 11.0.0 has nine buildings of 35 levels, ten kinds of troops and 36 researches."],
            ["monster/3", "Missions", "Fifty stages, daily quests, a team event and a battle pass of 25 tiers."],
            ["ozmar/zeus", "The collection", "Ozmars, heroes, blends, powers and a practice wallet to try them with."]
        ]
    ]

    function isOpen(tab: int): bool {
        return view.node("tabs/" + tab).active;
    }

    view: Scene.view("News")
    title: "News"
    picture: "menu/news"
    panelWidth: 980
    panelHeight: 570
    onCloseRequested: {
        view.call("close");
        closeMenu();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            TabItem { text: "Season"; selected: page.isOpen(0); onClicked: page.view.call("selectSeason") }
            TabItem { objectName: "newsTab"; text: "News"; selected: page.isOpen(1); onClicked: page.view.call("selectNews") }
            TabItem { text: "Change log"; selected: page.isOpen(2); onClicked: page.view.call("selectChangelog") }
        }
        Repeater {
            model: page.stories.find((_, tab) => page.isOpen(tab))

            Card {
                id: story

                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true

                Picture { name: story.modelData[0]; plate: true; size: parent.height }
                Column {
                    anchors { left: parent.left; right: parent.right; leftMargin: parent.height + 20; verticalCenter: parent.verticalCenter }

                    Heading { text: story.modelData[1] }
                    GameLabel { width: parent.width; text: story.modelData[2]; wrapMode: Text.Wrap }
                }
            }
        }
    }
}
