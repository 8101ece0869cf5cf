import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"
import "../missions"

Sheet {
    id: page

    view: Scene.view("DefenseSelect")
    title: "Man the wall"
    picture: "menu/troops"
    panelWidth: 1256
    panelHeight: 690
    onCloseRequested: Scene.view("DefenseMenu").call("closeSelectTroopsMenu")

    footer: [
        GameLabel {
            text: "The first hero sent commands the wall all week. Troops sent to the wall do not return."
            size: Theme.smallSize
            color: Theme.muted
        },
        Spacer {},
        GameButton {
            implicitWidth: 280
            node: page.view.node("commitButton")
            text: "Send to the wall"
            picture: "menu/defense"
            kind: GameButton.Primary
        }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: 284
            Layout.fillHeight: true
            padding: 16

            ColumnLayout {
                anchors.fill: parent
                spacing: 10

                Picture { Layout.fillWidth: true; Layout.fillHeight: true; name: "building/8" }
                Heading { Layout.alignment: Qt.AlignHCenter; node: page.view.node("level") }
                ValueRow { caption: "Difficulty"; picture: "bonus/24"; node: page.view.node("difficult") }
                ValueRow { caption: "Chance so far"; picture: "ui/chance"; node: page.view.node("finalSuccess"); color: Theme.gold }
                Divider {}
                GameLabel { text: "If the wall holds"; color: Theme.caption }
                ValueRow { caption: "Honor"; picture: "resource/honor"; node: page.view.node("rewardsHonor") }
                ValueRow { caption: "Experience"; picture: "resource/experience"; node: page.view.node("rewardsExp") }
            }
        }

        ArmyPanel { view: page.view; chanceCaption: "Chance that these troops add" }
    }
}
