pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"
import "../missions"

Sheet {
    id: page

    view: Scene.view("DefenseHistory")
    title: "Past attacks"
    picture: "menu/history"
    panelWidth: 1200
    panelHeight: 670
    onCloseRequested: {
        // Every call is followed by a frame, in which a panel that is still shown would build its rows again.
        Scene.view("DefenseMenu").call("closeDefenseHistory");
        view.call("closeMissionHistory");
    }

    ReportList {
        id: list
        anchors.fill: parent
        node: page.view.node("list")
        emblem: "menu/defense"
        emptyText: "The wall is attacked every Wednesday at 00:00 UTC. The last ten attacks are listed here."

        delegate: Card {
            id: week

            required property SceneNode row

            width: list.rowWidth
            height: 92
            trim: Qt.alpha(result.color, 0.6)

            RowLayout {
                anchors.fill: parent
                spacing: 20

                Picture { name: "menu/defense"; plate: true; tint: result.color; size: 68 }
                Column {
                    Layout.preferredWidth: 240

                    Heading { node: week.row.node("level"); size: 24 }
                    GameLabel { node: week.row.node("levelReached"); color: Theme.muted }
                }
                Column {
                    Layout.preferredWidth: 150

                    GameLabel { text: "Chance in %"; size: Theme.smallSize; color: Theme.muted }
                    Chip { picture: "ui/chance"; node: week.row.node("chance"); size: 21 }
                }
                Chip { Layout.preferredWidth: 110; picture: "resource/honor"; node: week.row.node("honor") }
                Chip { picture: "resource/experience"; node: week.row.node("experience") }
                Column {
                    Repeater {
                        model: week.row.node("buildings").count

                        GameLabel {
                            required property int index

                            visible: text !== ""
                            node: week.row.node("buildings/" + index)
                            size: 17
                            color: Theme.warning
                        }
                    }
                }
                Spacer {}
                GameLabel { id: result; Layout.rightMargin: Theme.gap; node: week.row.node("result"); size: 21; font.bold: true }
            }
        }
    }
}
