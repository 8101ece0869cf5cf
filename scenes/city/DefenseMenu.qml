pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("DefenseMenu")
    title: "Defense"
    picture: "menu/defense"
    panelWidth: 1200
    panelHeight: 670
    onCloseRequested: {
        view.call("closeMain");
        closeMenu();
    }

    headerExtras: Chip { rightPadding: Theme.gap; picture: "resource/time"; node: page.view.node("timeFinish") }

    footer: [
        GameButton {
            implicitWidth: 200
            text: "Past attacks"
            picture: "menu/history"
            onClicked: page.view.call("openDefenseHistory")
        },
        GameButton {
            implicitWidth: 288
            text: "Man the wall"
            picture: "menu/troops"
            onClicked: page.view.call("openSelectTroopsMenu")
        },
        Spacer {},
        GameLabel { Layout.rightMargin: Theme.gap; node: page.view.node("totalText"); font.bold: true },
        GameButton {
            implicitWidth: 260
            node: page.view.node("donateButton")
            text: "Donate"
            picture: "ui/gift"
            kind: GameButton.Primary
        }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: 500
            Layout.fillHeight: true
            padding: 16

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.tight

                RowLayout {
                    spacing: 20

                    Picture { Layout.preferredWidth: 230; Layout.fillHeight: true; name: "building/8" }
                    ColumnLayout {
                        spacing: 2

                        GameLabel { text: "Chance to hold the wall"; color: Theme.muted }
                        GameLabel { objectName: "success"; node: page.view.node("success"); size: 52; color: Theme.gold; font.bold: true }
                        GameLabel {
                            Layout.fillWidth: true
                            text: "Troops raise the chance. Donations raise the reward and soften a defeat."
                            size: Theme.smallSize
                            color: Theme.muted
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Heading { text: "If the wall falls"; size: Theme.largeSize }
                Repeater {
                    model: page.view.node("textLevels").count

                    Card {
                        id: penalty

                        required property int index

                        Layout.fillWidth: true
                        implicitHeight: 46
                        node: page.view.node("textLevels/" + index)

                        GameLabel {
                            anchors.fill: parent
                            node: penalty.node
                            size: 17
                            color: penalty.selected ? Theme.text : Theme.muted
                        }
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 8

            Card {
                Layout.fillWidth: true
                implicitHeight: 104
                padding: 16

                Heading { text: "Supplies for the wall"; size: Theme.largeSize }
                GameLabel { anchors.right: parent.right; y: 4; node: page.view.node("mainTotalText"); font.bold: true }
                Bar {
                    id: progress
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 28
                    node: page.view.node("sliderMain")

                    Repeater {
                        model: 2

                        Rectangle {
                            required property int index

                            x: progress.width * (index + 1) / 3
                            width: 2
                            height: progress.height
                            color: Theme.trim
                        }
                    }
                }
            }

            Repeater {
                model: ["Iron", "Wood", "Food", "Gold"]

                DonationSlider {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    view: page.view
                    pointsWanted: progress.node.maximum - progress.node.value
                }
            }
        }
    }
}
