pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A ranking: its places above the player's own, and beside them its countdown, its totals and its prizes.
Sheet {
    id: page

    property alias emblem: emblem.name
    property alias countdown: countdown.node
    property alias emptyText: list.emptyText
    property alias totals: totals.data

    picture: "menu/ranking"

    ColumnLayout {
        id: side
        width: 320
        height: parent.height
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            trim: Theme.trim
            padding: 18

            ColumnLayout {
                anchors.fill: parent
                spacing: 14

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Picture { id: emblem; anchors.centerIn: parent; size: 180 }
                }
                GameLabel { id: countdown; Layout.alignment: Qt.AlignHCenter; size: 21; font.bold: true }
                Divider {}
                ColumnLayout { id: totals; Layout.fillHeight: false; spacing: 14 }
            }
        }
        GameButton {
            Layout.fillWidth: true
            implicitHeight: own.height
            text: "Prizes"
            picture: "ui/gift"
            onClicked: page.view.call("openPrizes")
        }
    }

    GameList {
        id: list
        anchors { fill: parent; leftMargin: side.width + 20; bottomMargin: own.height + 2 * Theme.gap }
        node: page.view.node("rankingObj")
        spacing: Theme.tight
        delegate: RankingRow {
            required property SceneNode row

            width: list.rowWidth
            node: row
            position: row.node("position")
            avatar: row.node("avatar")
            userName: row.node("userName")
            honor: row.node("honor")
        }
    }

    Divider { anchors { top: list.bottom; topMargin: Theme.gap; left: list.left; right: list.right } }

    RankingRow {
        id: own
        anchors { left: list.left; right: list.right; bottom: parent.bottom }
        selected: true
        medal: "transparent"
        position: page.view.node("actualPosition")
        avatar: page.view.node("currentAvatar")
        userName: page.view.node("actualUserName")
        honor: page.view.node("actualHonor")
    }

    PrizeList {
        node: page.view.node("prizesPanel")
        onCloseRequested: page.view.call("closePrizes")
    }
}
