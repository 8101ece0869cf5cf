import QtQuick
import QtQuick.Layouts
import "../kit"

// A LaunchScreen: the foe and its rewards beside the army. Each screen adds its title, footer and pop-ups.
Sheet {
    id: sheet

    property bool filled: true
    // Off when the screen puts something else in the army's place.
    property bool mustering: true
    readonly property real foeWidth: 284

    picture: "menu/mission-launch"
    panelWidth: 1256
    panelHeight: 690

    RowLayout {
        anchors.fill: parent
        visible: sheet.filled
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: sheet.foeWidth
            Layout.fillHeight: true
            padding: 16

            ColumnLayout {
                anchors.fill: parent
                spacing: 10

                Picture {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    node: sheet.view.node("monsterImg")
                    plate: true
                }
                Heading {
                    Layout.fillWidth: true
                    node: sheet.view.node("Name_Text")
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                }
                ValueRow { caption: "Difficulty"; picture: "bonus/24"; node: sheet.view.node("Dificult_Text") }
                ValueRow { caption: "Duration"; picture: "resource/time"; node: sheet.view.node("Duration_Text") }
                Divider {}
                RewardGrid { columns: 2; node: sheet.view.node("rewards"); size: 18 }
            }
        }

        ArmyPanel { visible: sheet.mustering; view: sheet.view }
        Spacer { visible: !sheet.mustering }
    }
}
