import QtQuick
import QtQuick.Layouts
import "../kit"
import "../missions"

RankingSheet {
    id: page

    view: tabs.teams
    title: "Capture the Flag"
    emblem: "event/5"
    emptyText: "The players of both teams are listed here while a team event runs."
    countdown: view.node("EventFinish")
    headerExtras: RankingTabs { id: tabs }
    onCloseRequested: tabs.closeBoth()

    totals: [
        GameLabel { Layout.alignment: Qt.AlignHCenter; text: "Event missions won"; color: Theme.muted },
        TeamBar { implicitHeight: 40; node: page.view.node("teamScores") }
    ]
}
