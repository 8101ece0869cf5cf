import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// A mission or a daily quest in a list. `trailing` goes at its right end.
Card {
    id: card

    required property SceneNode row
    property alias trailing: end.data

    height: 98
    padding: 10

    RowLayout {
        anchors.fill: parent
        spacing: 16

        Picture { node: card.row.node("image"); plate: true; size: 78 }
        ColumnLayout {
            spacing: 8

            GameLabel { Layout.fillWidth: true; node: card.row.node("title"); size: 21; color: Theme.gold; font.bold: true }
            RewardGrid { columns: 6; node: card.row.node("rewards"); size: 17; columnSpacing: 2 }
        }
        RowLayout {
            id: end
            Layout.fillWidth: false
            Layout.preferredWidth: 320
            spacing: Theme.gap
        }
    }
}
