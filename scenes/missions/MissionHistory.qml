pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property bool daily: view.node("dailyFocus").active

    view: Scene.view("MissionHistory")
    title: "History"
    picture: "menu/history"
    panelWidth: 1200
    onCloseRequested: {
        view.call("closeMissionHistory");
        closeMenu();
    }
    onDailyChanged: list.positionViewAtBeginning()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            TabItem { text: "Missions"; selected: page.view.node("normalFocus").active; onClicked: page.view.call("selectPanel", 0) }
            TabItem { text: "Daily quests"; selected: page.daily; onClicked: page.view.call("selectPanel", 1) }
        }

        ReportList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            node: page.view.node("list")
            emblem: "menu/history"
            emptyText: (page.daily ? "Daily quests" : "Missions") + " are listed here once they have ended, won or lost."

            delegate: MissionRow {
                id: card

                width: list.rowWidth
                trailing: [
                    Chip { picture: "ui/chance"; node: card.row.node("chance"); size: Theme.bodySize },
                    Spacer {},
                    GameLabel { Layout.rightMargin: Theme.gap; node: card.row.node("result"); size: 21; font.bold: true }
                ]
            }
        }
    }
}
