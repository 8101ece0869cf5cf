import QtQuick.Layouts
import Orvanta
import "../kit"

// Switches between the two boards of the ranking menu.
Tabs {
    id: tabs

    readonly property SceneNode season: Scene.view("LeaderBoard")
    readonly property SceneNode teams: Scene.view("CF_Leaderboard")

    // Whichever is in front, both load anew next time, and the menu opens on the season.
    function closeBoth() {
        teams.call("closeButton");
        teams.call("openSeasonLeaderboard");
        season.call("closeButton");
        Scene.view("MenuActive").call("Close");
    }

    Layout.preferredWidth: 360

    TabItem { text: "Season"; selected: tabs.season.active; onClicked: tabs.teams.call("openSeasonLeaderboard") }
    TabItem { text: "Team event"; selected: tabs.teams.active; onClicked: tabs.season.call("openEventLeaderboard") }
}
