pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A wheel beside the list of its prizes. Draws the Roulette component that its LazyScreen names.
Sheet {
    id: page

    property alias note: note.text

    view: (parent as LazyScreen).node
    picture: "menu/roulette"
    headerExtras: Chip { picture: "resource/gold"; node: page.view.node("goldText") }

    Wheel {
        id: wheel
        y: 8
        width: height
        height: parent.height - y
        view: page.view
        angle: view.node("wheel").rotation
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: wheel.width + Theme.margin }
        spacing: Theme.gap

        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: wheel.squares.rows

                Card {
                    id: prize

                    required property SceneNode row

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    node: row

                    Picture { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 56; node: prize.row.node("picture") }
                    Column {
                        anchors { left: icon.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                        GameLabel { node: prize.row.node("amount"); size: Theme.largeSize; font.bold: true }
                        GameLabel { node: prize.row.node("title"); size: 18; color: Theme.muted }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 64

            Heading { id: note; anchors.centerIn: parent; visible: !spin.visible; text: "Round it goes…" }
            GameButton {
                id: spin
                objectName: "spin"
                anchors.fill: parent
                node: page.view.node("button")
                kind: GameButton.Primary
                size: Theme.largeSize
            }
        }
    }
}
