pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    component TicketGrid: GameGrid {
        Layout.fillWidth: true
        Layout.rightMargin: -Theme.gap
        Layout.preferredHeight: 2 * cellHeight
        columns: 5
    }

    view: Scene.view("LotteryTable")
    title: "Lottery"
    picture: "menu/lottery"
    panelHeight: 690
    onCloseRequested: view.call("close")

    headerExtras: GameLabel { rightPadding: Theme.gap; node: page.view.node("currentWeek"); size: 21 }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            TabItem { text: "Your tickets"; selected: tickets.visible; onClicked: page.view.call("selectPanel", 1) }
            TabItem { text: "Winners"; selected: winners.visible; onClicked: page.view.call("selectPanel", 2) }
        }

        ColumnLayout {
            id: tickets
            visible: page.view.node("yourTickets").active
            spacing: Theme.tight

            Heading { text: "This week"; size: Theme.largeSize }
            TicketGrid {
                id: current
                node: page.view.node("totalObjectTickets")
                itemHeight: 72
                emptyText: "No tickets for this week's draw. The shop sells them among its special offers."

                delegate: Card {
                    id: ticket

                    required property SceneNode row

                    width: current.itemWidth
                    height: current.itemHeight
                    trim: Theme.epic

                    Chip { anchors.centerIn: parent; picture: "resource/ticket"; node: ticket.row; size: Theme.headingSize }
                }
            }
            Divider {}
            Heading { text: "Last week"; size: Theme.largeSize }
            TicketGrid {
                id: drawn
                Layout.fillHeight: true
                node: page.view.node("totalObjectTickets2")
                itemHeight: 110
                emptyText: "You had no tickets in last week's draw."

                delegate: Card {
                    id: result

                    required property SceneNode row
                    readonly property bool lost: row.node("noWin").active

                    width: drawn.itemWidth
                    height: drawn.itemHeight
                    trim: lost ? "transparent" : Theme.legendary
                    padding: 10

                    Chip { anchors.horizontalCenter: parent.horizontalCenter; picture: "resource/ticket"; node: result.row; opacity: result.lost ? 0.6 : 1 }
                    Item {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Theme.touch

                        GameButton { anchors.fill: parent; objectName: "claim"; node: result.row.node("claim"); kind: GameButton.Primary }
                        Chip { anchors.centerIn: parent; visible: result.row.node("claimed").active; picture: "ui/check"; text: "Claimed"; size: Theme.bodySize; color: Theme.gold }
                        GameLabel { anchors.centerIn: parent; visible: result.lost; text: "No win"; color: Theme.muted }
                    }
                }
            }
        }

        ColumnLayout {
            id: winners
            visible: page.view.node("winnerTickets").active
            spacing: Theme.gap

            Chip { Layout.alignment: Qt.AlignHCenter; picture: "resource/gold"; node: page.view.node("totalQuantity"); size: Theme.headingSize; padding: Theme.tight }
            GridLayout {
                flow: GridLayout.TopToBottom
                rows: 5
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                Repeater {
                    model: page.view.node("ticketWinners").count

                    Card {
                        id: place

                        required property int index

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        trim: [Theme.legendary, "#AEB9C8", "#B87A45"][index] ?? "transparent"

                        RowLayout {
                            anchors { fill: parent; rightMargin: Theme.gap }
                            spacing: 16

                            GameLabel { Layout.preferredWidth: 52; text: place.index + 1; size: 30; color: Theme.gold; font.bold: true; horizontalAlignment: Text.AlignHCenter }
                            Chip { picture: "resource/ticket"; node: page.view.node("ticketWinners").at(place.index) }
                            Spacer {}
                            GameLabel { node: page.view.node("quantityWon").at(place.index); size: Theme.largeSize; color: Theme.gold; font.bold: true }
                        }
                    }
                }
            }
        }
    }
}
