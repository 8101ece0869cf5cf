import QtQuick
import QtQuick.Layouts
import "../kit"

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
        RowLayout {
            GameLabel { Layout.fillWidth: true; node: page.view.node("pointsTeamA"); size: 21; color: Theme.rare; font.bold: true }
            GameLabel { node: page.view.node("pointsTeamB"); size: 21; color: Qt.lighter(Theme.danger, 1.2); font.bold: true }
        },
        Bar { Layout.fillWidth: true; node: page.view.node("targetFraction"); fill: Theme.rare; color: Theme.danger }
    ]
}
