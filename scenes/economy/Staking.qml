pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("StakeMenu")
    title: "Staking"
    picture: "menu/staking"
    onCloseRequested: closeMenu()

    headerExtras: GoldChip {}

    ColumnLayout {
        id: standing
        width: 320
        height: parent.height
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 16
            trim: Theme.legendary

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.tight

                Picture { Layout.alignment: Qt.AlignHCenter; name: "menu/staking"; size: 96; plate: true }
                GameLabel { Layout.alignment: Qt.AlignHCenter; node: page.view.node("stakedQuantity"); size: Theme.headingSize; color: Theme.gold; font.bold: true }
                GameLabel { Layout.alignment: Qt.AlignHCenter; node: page.view.node("currentLevel"); size: 21 }
                RowLayout {
                    spacing: 8

                    GameButton { Layout.fillWidth: true; text: "Unstake"; onClicked: page.view.call("openUnstakeMenu") }
                    GameButton { Layout.fillWidth: true; text: "Stake"; kind: GameButton.Primary; onClicked: page.view.call("openStakeMenu") }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: 204
            padding: 16

            ColumnLayout {
                anchors.fill: parent

                Chip { Layout.alignment: Qt.AlignHCenter; picture: "resource/gold"; node: page.view.node("rewardQuantity") }
                GameLabel {
                    Layout.fillWidth: true
                    node: page.view.node("earningTerms")
                    size: 17
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                GameButton {
                    Layout.fillWidth: true
                    visible: page.view.node("claimButton").active
                    text: "Claim rewards"
                    picture: "ui/gift"
                    onClicked: page.view.call("claimTokens")
                }
                WaitPlate { Layout.fillWidth: true; node: page.view.node("timeButton"); time: page.view.node("timeText"); caption: "Claim in" }
            }
        }
    }

    GameLabel {
        id: note
        x: standing.width + 20
        height: 26
        text: "Each level keeps the bonuses of the levels before it."
        color: Theme.muted
    }

    GameList {
        id: levels
        anchors { fill: parent; leftMargin: note.x; topMargin: note.height + 10 }
        node: page.view.node("totalLevels")
        spacing: 4

        delegate: Card {
            id: level

            required property int index
            required property SceneNode row
            readonly property bool reached: row.selected

            width: levels.rowWidth
            height: 45
            trim: reached ? Theme.legendary : "transparent"
            padding: 0

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: 10

                Picture { name: level.reached ? "ui/check" : "ui/lock"; size: 20; tint: level.reached ? Theme.gold : Theme.line }
                GameLabel { Layout.preferredWidth: 26; text: level.index + 1; color: Theme.gold; font.bold: true; horizontalAlignment: Text.AlignHCenter }
                GameLabel { Layout.preferredWidth: 108; node: level.row; size: 18; font.bold: true }
                GameLabel { Layout.fillWidth: true; node: page.view.node("totalLevels2/" + level.index); size: Theme.smallSize }
            }
        }
    }

    StakePanel { view: Scene.view("StakeAdd") }
    StakePanel { view: Scene.view("UnstakeAdd"); unstakes: true; message: page.view.node("unstakeTerms").text }
}
