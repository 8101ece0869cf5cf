pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("DailyReward_Menu")
    title: "Daily rewards"
    picture: "menu/daily-rewards"
    panelWidth: 1000
    headerExtras: Chip { picture: "resource/time"; node: page.view.node("nextDay"); size: Theme.bodySize }
    onCloseRequested: closeMenu()

    footer: [
        GameLabel { Layout.fillWidth: true; text: "Come back every day: a missed day starts the week anew."; color: Theme.muted },
        GameButton {
            implicitWidth: 260
            node: page.view.node("claimButton")
            text: "Claim"
            picture: "ui/gift"
            kind: GameButton.Primary
        }
    ]

    GridLayout {
        anchors.fill: parent
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: page.view.node("rewards").rows

            Card {
                id: day

                required property SceneNode row
                required property int index
                readonly property bool last: index === page.view.node("rewards").count - 1
                readonly property bool taken: page.view.node("checkDaily").at(index).active

                Layout.row: last ? 0 : Math.floor(index / 3)
                Layout.column: last ? 3 : index % 3
                Layout.rowSpan: last ? 2 : 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                selected: page.view.node("todayFocus").at(index).active
                trim: taken ? Theme.good : last ? Theme.epic : "transparent"

                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    node: page.view.node("dayTexts").at(day.index)
                    size: Theme.largeSize
                }
                ColumnLayout {
                    anchors { centerIn: parent; verticalCenterOffset: 16 }
                    spacing: 2
                    opacity: day.taken ? 0.45 : 1

                    Picture { Layout.alignment: Qt.AlignHCenter; node: day.row.node("picture"); size: day.last ? 170 : 88 }
                    GameLabel { Layout.alignment: Qt.AlignHCenter; node: day.row.node("amount"); size: Theme.headingSize; font.bold: true }
                    GameLabel { Layout.alignment: Qt.AlignHCenter; node: day.row.node("title"); color: Theme.muted }
                }
                Rectangle {
                    anchors.right: parent.right
                    visible: day.taken
                    width: 36
                    height: 36
                    radius: 18
                    color: Theme.good

                    Picture { anchors.centerIn: parent; name: "ui/check"; size: 24 }
                }
            }
        }
    }
}
