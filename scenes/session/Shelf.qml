import QtQuick
import QtQuick.Layouts
import "../kit"

// One page of a collection: a row of keepsakes, and a line on how they are earned.
ColumnLayout {
    property alias note: noteLabel.text
    default property alias keepsakes: row.data

    spacing: Theme.gap

    RowLayout {
        id: row
        spacing: Theme.gap
    }
    GameLabel {
        id: noteLabel
        Layout.fillWidth: true
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
